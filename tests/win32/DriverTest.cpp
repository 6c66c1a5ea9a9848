// The driver's pieces against operator-stand-in.exe, a program of its own whose windows follow the
// operator windows' contract: the actions reach the controls as the operator's would, boxes and
// prompts are answered as the script says, pop-ups are chosen in by keyboard.

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "platform/win32/WideText.h"
#include "win32/contract/ControlIds.h"
#include "win32/driver/ControlActions.h"
#include "win32/driver/DialogWatcher.h"
#include "win32/driver/OperatorWindows.h"
#include "win32/driver/PopupMenus.h"

namespace {

using namespace torvin;
using namespace torvin::win32::driver;

// Looks until `done` or 5 s, running `each` at every look.
template <typename Done, typename Each>
bool Eventually(Done done, Each each) {
  // The limit is on the steady clock, so a change of the system time cannot stretch or cut the
  // wait.
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (std::chrono::steady_clock::now() < until) {
    // `each` comes before `done`, so the check sees what this very look brought about, such as a
    // dialog just polled.
    each();
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

class DriverTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    wchar_t path[MAX_PATH] = {};
    std::wstring own(path, GetModuleFileNameW(nullptr, path, MAX_PATH));
    std::wstring program = own.substr(0, own.find_last_of(L'\\')) + L"\\operator-stand-in.exe";
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started{};
    ASSERT_TRUE(
        CreateProcessW(program.c_str(), nullptr, nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &started));
    process_ = started.hProcess;
    // Only the process handle is needed later, to wait for the end of the program.
    CloseHandle(started.hThread);
    // The stand-in makes its Messages window last: once it shows, every window and control is there.
    Eventually([] { return Shown(FindOperatorWindow("Messages")); }, [] {});
    main_ = FindOperatorWindow("Main");
    ASSERT_NE(main_, nullptr);
  }
  static void TearDownTestSuite() {
    // The same close command as from the window's system menu. It is posted, so the test does not
    // block on it, and the wait below gives the program up to 10 s to end.
    if (main_ != nullptr) PostMessageW(main_, WM_SYSCOMMAND, SC_CLOSE, 0);
    if (process_ != nullptr) {
      WaitForSingleObject(process_, 10000);
      CloseHandle(process_);
    }
  }

  static std::string Status() { return TextOf(FindControl(main_, "Main", "Status")); }
  // `each` lets a test keep its DialogWatcher polling while it waits for the label.
  bool StatusBecomes(
      const std::string& text, const std::function<void()>& each = [] {}) {
    return Eventually([&] { return Status() == text; }, each);
  }

  // Set by SetUpTestSuite. Either may still be null in the teardown if the start failed.
  static HWND main_;
  static HANDLE process_;
};

HWND DriverTest::main_ = nullptr;
HANDLE DriverTest::process_ = nullptr;

TEST_F(DriverTest, ActionsReachTheControlsAsTheOperatorsWould) {
  struct Case {
    WindowCommand command;
    std::string status;
  };
  // The order of the rows matters. The first one shows the Ban window that later rows act on, and
  // the double-click reports entry 10 because the row before it selected that entry.
  const Case cases[] = {
      {{"Main", "PauseEverything", ControlAction::Click, {}, 0}, "Ban shown"},
      {{"Main", "List4", ControlAction::Select, {}, 1}, "List4 selected: 1"},
      {{"Main", "List4", ControlAction::Select, {}, 10}, "List4 selected: 10"},  // scrolled into view first
      {{"Main", "List4", ControlAction::DoubleClick, {}, 0}, "List4 double-clicked: 10"},
      {{"Main", "List4", ControlAction::RightClick, {}, 0}, "List4 right-clicked"},
      {{"Ban", "Check2", ControlAction::Tick, {}, 0}, "Check2: 1"},
      {{"Ban", "Check2", ControlAction::Untick, {}, 0}, "Check2: 0"},
      {{"Ban", "Combo1", ControlAction::Select, {}, 2}, "Combo1 selected: 2"},
      {{"Ban", "Combo1", ControlAction::Set, "42", 0}, "Combo1 text: 42"},
      // Typed a key at a time, each key on its own, what the box held replaced.
      {{"Messages", "MessageText", ControlAction::Type, "hello lounge", 0},
       "MessageText: hello lounge (keys together: 0)"},
      {{"Messages", "MessageText", ControlAction::Type, "Enjoy It", 0}, "MessageText: Enjoy It (keys together: 0)"},
      {{"Messages", "MessageText", ControlAction::Type, "", 0}, "MessageText:  (keys together: 0)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.status);
    // An empty answer means the action was carried out; otherwise it is the reason for the
    // refusal.
    EXPECT_EQ(ActOnRealWindow(c.command), "");
    // The label is waited for, since the other program may handle the action only after the call
    // has returned.
    EXPECT_TRUE(StatusBecomes(c.status)) << Status();
  }
}

TEST_F(DriverTest, RefusesWhatTheOperatorCouldNotDo) {
  EXPECT_EQ(ActOnRealWindow({"Stats", "Reset", ControlAction::Click, {}, 0}), "the window Stats is not shown");
  // The list holds entries 0 to 11, so 12 is the first number past its end.
  EXPECT_EQ(ActOnRealWindow({"Main", "List4", ControlAction::Select, {}, 12}),
            "List4 of Main lists 12 entries, so there is no entry 12");
  // A ticked box is not clicked again by a tick.
  ActOnRealWindow({"Main", "PauseEverything", ControlAction::Click, {}, 0});
  ActOnRealWindow({"Ban", "Check2", ControlAction::Tick, {}, 0});
  // Makes sure that the box is ticked and reported before the label is overwritten. A late report
  // would otherwise replace "quiet".
  ASSERT_TRUE(StatusBecomes("Check2: 1"));
  // A word that no control reports. If the second tick clicked the box after all, the label would
  // change to "Check2: 0".
  SetWindowTextW(FindControl(main_, "Main", "Status"), L"quiet");
  ActOnRealWindow({"Ban", "Check2", ControlAction::Tick, {}, 0});
  // That nothing happens cannot be waited for, so the test gives a wrong click 300 ms to show
  // itself.
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  EXPECT_EQ(Status(), "quiet");
  // Leaves the box unticked for whichever test uses the shared window next.
  ActOnRealWindow({"Ban", "Check2", ControlAction::Untick, {}, 0});
}

TEST_F(DriverTest, BoxesAndPromptsAreAnsweredAsTheScriptSays) {
  DialogWatcher dialogs(ProcessOf(main_), main_);
  std::vector<DialogRecord> seen;
  dialogs.onAnswered = [&](const DialogRecord& record) { seen.push_back(record); };
  // Announces one box answer and one prompt answer. Until the announced answer is queued, a box
  // stays open; once both are used up, the watcher answers by itself with No and Cancel.
  dialogs.ExpectAnswers(1, 1);

  // A box before its answer waits for it.
  ActOnRealWindow({"Main", "Start", ControlAction::Click, {}, 0});
  // The watcher looks for dialogs only when polled, so each wait in this test polls it.
  ASSERT_TRUE(Eventually([&] { return dialogs.Waiting(); }, [&] { dialogs.Poll(); }));
  dialogs.QueueBoxAnswer(true);
  ASSERT_TRUE(StatusBecomes("box: yes", [&] { dialogs.Poll(); })) << Status();

  // The prompt is typed into a key at a time, its pre-filled answer read.
  dialogs.QueuePromptAnswer("spring rain");
  ActOnRealWindow({"Main", "Refresher", ControlAction::Click, {}, 0});
  ASSERT_TRUE(StatusBecomes("prompt: spring rain (keys together: 0)", [&] { dialogs.Poll(); })) << Status();

  // With no answer left to come: No, and Cancel.
  ActOnRealWindow({"Main", "Start", ControlAction::Click, {}, 0});
  // No answer is queued here, and the one announced for a box has been used.
  ASSERT_TRUE(StatusBecomes("box: no", [&] { dialogs.Poll(); })) << Status();
  ActOnRealWindow({"Main", "Refresher", ControlAction::Click, {}, 0});
  ASSERT_TRUE(StatusBecomes("prompt: cancelled", [&] { dialogs.Poll(); })) << Status();

  // One record for each dialog in the order they were answered: box, prompt, box, prompt.
  ASSERT_EQ(seen.size(), 4u);
  EXPECT_EQ(seen[0].title, "Stand-In Box");
  EXPECT_EQ(seen[0].text, "Start serving?");
  EXPECT_EQ(seen[0].answer, "yes");
  EXPECT_EQ(seen[1].title, "Stand-In Prompt");
  EXPECT_EQ(seen[1].text, "Your word?");
  // What the edit box held before the typing replaced it.
  EXPECT_EQ(seen[1].filled, "filled");
  EXPECT_EQ(seen[1].answer, "spring rain");
  EXPECT_EQ(seen[2].answer, "no");
  // A cancelled prompt is recorded with an empty answer.
  EXPECT_EQ(seen[3].answer, "");
}

TEST_F(DriverTest, PopupsAreChosenInByKeyboard) {
  const DWORD process = ProcessOf(main_);
  ActOnRealWindow({"Main", "Options", ControlAction::Click, {}, 0});
  ASSERT_TRUE(Eventually([&] { return !OpenPopups(process).empty(); }, [] {}));
  const std::optional<std::vector<ShownItem>> items = ReadPopup(OpenPopups(process).front());
  if (!items) {
    ClosePopups(process);
    GTEST_SKIP() << "this system lets no program read another program's menu";
  }
  ASSERT_EQ(items->size(), 4u);
  EXPECT_EQ((*items)[0].caption, "Pause Pending Lists");
  // A separator has no caption of its own and is read as "-".
  EXPECT_EQ((*items)[1].caption, "-");
  EXPECT_FALSE((*items)[2].enabled);
  EXPECT_TRUE((*items)[3].submenu);

  ShownItem speed, fast;
  // The path has one step for each menu level. The submenu is named by its caption, as it has no
  // command ID, and the entry inside it by its ID.
  speed.caption = "Speed";
  speed.submenu = true;
  fast.id = torvin::win32::kMenuCommandBase + 14;
  EXPECT_TRUE(ChooseInPopup(process, {speed, fast}));
  EXPECT_TRUE(StatusBecomes("menu: " + std::to_string(fast.id))) << Status();
}

}  // namespace
