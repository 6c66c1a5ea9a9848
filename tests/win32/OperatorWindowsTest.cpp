// The operator's native windows over a server with no client on the desktop: the controls carry
// the models' captions and control IDs, follow the models' changes, and what the operator does to
// them reaches the models' handlers.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/aol/Timeouts.h"
#include "core/app/Server.h"
#include "core/winsys/Log.h"
#include "platform/win32/WideText.h"
#include "platform/win32/Win32WindowSystem.h"
#include "support/MemorySettingsStore.h"
#include "win32/contract/ControlIds.h"
#include "win32/ui/ControlBinder.h"
#include "win32/ui/NativeDialogs.h"
#include "win32/ui/OperatorWindows.h"
#include "win32/ui/PopupMenu.h"

// The tips' messages; after the program's own headers, whose names its macros must not touch.
#include <commctrl.h>

namespace torvin::win32::ui {
namespace {

// Each test gets its own server over the real desktop and the real clock. Tests change a model,
// call Refresh and then look at the native controls; in the other direction they send or post
// window messages and run the loop until the model shows the effect.
class OperatorWindowsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The native windows are built before StartUp, so the main window's handle already exists when
    // the server starts and a dialog needs an owner.
    windows = std::make_unique<OperatorWindows>(loop, server);
    ASSERT_NE(windows->main().hwnd(), nullptr);
    // The handle is looked up through `windows` at each call rather than stored here, so it can be
    // asked for only between this point and TearDown.
    dialogs.owner = [this] { return windows->main().hwnd(); };
    server.StartUp();
    windows->Refresh();
  }
  // The windows were built on `loop` and `server`, so they go while both still stand.
  void TearDown() override { windows.reset(); }

  HWND Main() const { return windows->main().hwnd(); }
  std::string TextOfControl(HWND window, const char* name, const char* control) {
    return TextOf(GetDlgItem(window, ControlIdOf(name, control)));
  }
  // Runs the program's events for a while, its windows taking in the models' changes.
  void RunFor(int ms) {
    loop.WaitUntil(loop.Now() + Millis(ms));
    windows->Refresh();
  }

  // Declaration order matters from here on: the loop is built from the clock, the dialogs from the
  // loop, and the server from all of those and the stores between. Moving a member above something
  // it is built from would hand it an unconstructed object.
  std::unique_ptr<Clock> clock = MakeRealClock();
  EventLoop loop{*clock};
  Win32WindowSystem ws{Seconds(1)};
  MemorySettingsStore settings;
  NullLog log;
  Timeouts timeouts;
  NativeDialogs dialogs{loop};
  Server server{ws, loop, dialogs, settings, log, timeouts, 1};
  std::unique_ptr<OperatorWindows> windows;
};

TEST_F(OperatorWindowsTest, TheMainWindowShowsTheModelsControlsUnderTheirIds) {
  EXPECT_EQ(FindWindowW(L"TorvinServerMain", nullptr), Main());
  EXPECT_TRUE(IsWindowVisible(Main()));
  EXPECT_TRUE(GetWindowLongPtrW(Main(), GWL_EXSTYLE) & WS_EX_TOPMOST);
  const struct {
    const char* control;
    std::string text;
    bool enabled;
  } cases[] = {
      {"Label2", "torvin' server v2.5 \u00B7 vyre", true},
      {"Label1", "Pending - 0", true},
      {"Label3", "Banned - 0", true},
      {"Label4", "List - 0", true},
      {"Start", "&start", false},
      {"Refresher", "&refresh", true},
      {"PauseEverything", "&pause", false},
      {"Options", "&options", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.control);
    EXPECT_EQ(TextOfControl(Main(), "Main", c.control), c.text);
    EXPECT_EQ(IsWindowEnabled(GetDlgItem(Main(), ControlIdOf("Main", c.control))) != FALSE, c.enabled);
  }
  // No client on this desktop: the status line says so.
  EXPECT_EQ(TextOfControl(Main(), "Main", "Status").rfind("Status: ", 0), 0u);
}

TEST_F(OperatorWindowsTest, ModelChangesReachTheNativeControls) {
  MainState& state = server.state();
  state.SetServing(true);
  state.SetCatalogue(CatalogueStage::Made);
  state.List4.Add("bob");
  state.List4.Add("amy");
  state.List4.Select(1);
  state.SetStatus(Activity::SendingMail);
  windows->Refresh();
  const HWND start = GetDlgItem(Main(), ControlIdOf("Main", "Start"));
  EXPECT_EQ(TextOf(start), "&stop");
  EXPECT_TRUE(IsWindowEnabled(start));
  const HWND banned = GetDlgItem(Main(), ControlIdOf("Main", "List4"));
  EXPECT_EQ(SendMessageW(banned, LB_GETCOUNT, 0, 0), 2);
  EXPECT_EQ(SendMessageW(banned, LB_GETCURSEL, 0, 0), 1);
  EXPECT_EQ(TextOfControl(Main(), "Main", "Status"), "Status: Sending Mail");

  state.List4.Remove(0);
  windows->Refresh();
  EXPECT_EQ(SendMessageW(banned, LB_GETCOUNT, 0, 0), 1);
  wchar_t entry[16] = {};
  SendMessageW(banned, LB_GETTEXT, 0, reinterpret_cast<LPARAM>(entry));
  EXPECT_STREQ(entry, L"amy");
}

TEST_F(OperatorWindowsTest, AClickOnANativeButtonRunsTheModelsHandler) {
  int clicks = 0;
  server.state().Refresher.onClick = [&] { ++clicks; };
  const HWND refresher = GetDlgItem(Main(), ControlIdOf("Main", "Refresher"));
  // The press and release are posted, so the click takes the same way through the message queue as
  // one by the mouse. The button reports a click only if the release falls inside it, hence the
  // same point near its corner for both.
  PostMessageW(refresher, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
  PostMessageW(refresher, WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
  EXPECT_TRUE(loop.WaitFor([&] { return clicks == 1; }, Seconds(5)));

  // A disabled button's click never reaches its handler.
  int starts = 0;
  server.state().Start.onClick = [&] { ++starts; };
  SendMessageW(GetDlgItem(Main(), ControlIdOf("Main", "Start")), BM_CLICK, 0, 0);
  // A handler might run only later from the loop, so the count is checked after 200 ms of events;
  // checking at once could pass too early.
  RunFor(200);
  EXPECT_EQ(starts, 0);
}

TEST_F(OperatorWindowsTest, ADoubleClickOnTheBannedListUnbansTheSelectedName) {
  MainState& state = server.state();
  state.banned.Add("bob");
  windows->Refresh();
  const HWND banned = GetDlgItem(Main(), ControlIdOf("Main", "List4"));
  SendMessageW(banned, LB_SETCURSEL, 0, 0);
  SendMessageW(Main(), WM_COMMAND, MAKEWPARAM(ControlIdOf("Main", "List4"), LBN_DBLCLK),
               reinterpret_cast<LPARAM>(banned));
  EXPECT_TRUE(loop.WaitFor([&] { return state.List4.Empty(); }, Seconds(5)));
  EXPECT_FALSE(state.chatQueue.Empty());
}

TEST_F(OperatorWindowsTest, TheStatisticsWindowComesAndGoesWithItsModel) {
  server.statistics().Show();
  windows->Refresh();
  const HWND stats = FindWindowW(L"TorvinServerStats", L"Statistics");
  ASSERT_NE(stats, nullptr);
  EXPECT_TRUE(IsWindowVisible(stats));
  EXPECT_EQ(TextOfControl(stats, "Stats", "Reset"), "&reset");
  EXPECT_EQ(TextOfControl(stats, "Stats", "Brag1"), "&brag");

  // Its close box runs the model's close handling, which unloads it.
  PostMessageW(stats, WM_CLOSE, 0, 0);
  // The close message was only posted, so the loop has to run before the form unloads. The native
  // window is looked for after the following Refresh.
  EXPECT_TRUE(loop.WaitFor([&] { return !server.statistics().Form().Loaded(); }, Seconds(5)));
  windows->Refresh();
  EXPECT_EQ(FindWindowW(L"TorvinServerStats", nullptr), nullptr);
}

// The windows refresh themselves from their models between two keys, as they do while an operator
// types: a box once wrote its model's text back after every key with the caret at the start, so
// that "hello lounge" typed key by key came out as "egnuol olleh".
TEST_F(OperatorWindowsTest, TextTypedKeyByKeyCameOutBackwards) {
  server.chatRoom().Show();
  server.chatMessages().Show();
  windows->Refresh();
  const struct {
    const wchar_t* klass;
    const char* window;
    const char* control;
    TextBox& model;
    std::string typed;
  } cases[] = {
      {L"TorvinServerChatRoom", "ChatRoom", "Text2", server.chatRoom().Text2, "hello lounge"},
      {L"TorvinServerMessages", "Messages", "MessageText", server.chatMessages().MessageText(), "Enjoy It"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.control);
    const HWND box = GetDlgItem(FindWindowW(c.klass, nullptr), ControlIdOf(c.window, c.control));
    ASSERT_NE(box, nullptr);
    const auto type = [&](const std::string& keys) {
      for (const wchar_t key : Widen(keys)) {
        PostMessageW(box, WM_CHAR, key, 1);
        RunFor(40);
      }
    };
    type(c.typed);
    EXPECT_EQ(TextOf(box), c.typed);
    EXPECT_EQ(c.model.Text(), c.typed);
    DWORD caret = 0;
    SendMessageW(box, EM_GETSEL, 0, reinterpret_cast<LPARAM>(&caret));
    EXPECT_EQ(caret, Widen(c.typed).size());

    // The caret put back after the fifth character: what is typed goes there.
    SendMessageW(box, EM_SETSEL, 5, 5);
    type("++");
    const std::string expected = c.typed.substr(0, 5) + "++" + c.typed.substr(5);
    EXPECT_EQ(TextOf(box), expected);
    EXPECT_EQ(c.model.Text(), expected);
  }
}

// The model centres each window on the screen; the native window puts its whole frame, caption
// and borders too, in the middle.
TEST_F(OperatorWindowsTest, EveryWindowOpensWithItsWholeFrameCentredOnTheScreen) {
  server.statistics().Show();
  server.chatMessages().Show();
  server.banOptions().Show();
  server.chatRoom().Show();
  windows->Refresh();
  const POINT middle{GetSystemMetrics(SM_CXSCREEN) / 2, GetSystemMetrics(SM_CYSCREEN) / 2};
  for (const wchar_t* klass : {L"TorvinServerMain", L"TorvinServerStats", L"TorvinServerMessages", L"TorvinServerBan",
                               L"TorvinServerChatRoom"}) {
    SCOPED_TRACE(Narrow(klass));
    const HWND window = FindWindowW(klass, nullptr);
    ASSERT_NE(window, nullptr);
    RECT frame{};
    GetWindowRect(window, &frame);
    // The two pixels allow for halves lost in integer division. On a screen 1920 wide the middle
    // is 960, while a frame from 809 to 1110 gives 1919 / 2 = 959.
    EXPECT_NEAR((frame.left + frame.right) / 2, middle.x, 2);
    EXPECT_NEAR((frame.top + frame.bottom) / 2, middle.y, 2);
  }
}

TEST_F(OperatorWindowsTest, ThePromptGivesTheEditedAnswerOnOkAndEmptyTextOnCancel) {
  const struct {
    int button;
    std::string typed;
    std::string expected;
  } cases[] = {{IDOK, "42", "42"}, {IDCANCEL, "42", ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button);
    std::string prefilled;
    // The operator, a moment after the prompt shows: reads the pre-filled answer, types, presses.
    loop.PostAt(loop.Now() + Millis(300), [&] {
      const HWND prompt = FindWindowW(L"#32770", L"AMOUNT OF MAILS");
      ASSERT_NE(prompt, nullptr);
      EXPECT_EQ(TextOf(GetDlgItem(prompt, kPromptTextId)), "How Many Mails Per List?");
      prefilled = TextOf(GetDlgItem(prompt, kPromptAnswerId));
      SetTextOf(GetDlgItem(prompt, kPromptAnswerId), c.typed);
      // The table's `button` is both the dialog's result and the ID of the button itself, so one
      // value picks which to press.
      SendMessageW(GetDlgItem(prompt, c.button), BM_CLICK, 0, 0);
    });
    // Prompt returns only when its dialog closes, so the event that answers it had to be scheduled
    // beforehand and runs while this call is still waiting.
    EXPECT_EQ(dialogs.Prompt("How Many Mails Per List?", "AMOUNT OF MAILS", "250"), c.expected);
    EXPECT_EQ(prefilled, "250");
    EXPECT_EQ(FindWindowW(L"#32770", L"AMOUNT OF MAILS"), nullptr);
  }
}

// Whether the box shows an icon: a shown static of the icon kind that holds one.
bool ShowsIcon(HWND box) {
  for (HWND child = GetWindow(box, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
    const auto style = GetWindowLongPtrW(child, GWL_STYLE);
    if ((style & SS_TYPEMASK) == SS_ICON && IsWindowVisible(child) && SendMessageW(child, STM_GETICON, 0, 0) != 0)
      return true;
  }
  return false;
}

// What the box's own modal loop finds of the box it runs: the system's loop dispatches the thread's
// timers, which the program's event loop does not run inside it.
struct BoxLook {
  const wchar_t* title = nullptr;
  bool found = false;
  bool icon = false;
};
BoxLook* boxLook = nullptr;

void CALLBACK LookAtTheBox(HWND, UINT, UINT_PTR timer, DWORD) {
  const HWND box = FindWindowW(L"#32770", boxLook->title);
  if (box == nullptr) return;
  KillTimer(nullptr, timer);
  boxLook->found = true;
  boxLook->icon = ShowsIcon(box);
  PostMessageW(box, WM_COMMAND, IDOK, 0);
}

TEST_F(OperatorWindowsTest, AnErrorBoxShowsTheErrorIcon) {
  const struct {
    const char* title;
    bool icon;
  } cases[] = {{"ERROR", true}, {"INVALID NUMBER", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    const std::wstring title = Widen(c.title);
    BoxLook look{title.c_str()};
    boxLook = &look;
    SetTimer(nullptr, 0, 100, &LookAtTheBox);
    EXPECT_EQ(dialogs.MessageBox(c.title, "You Can't Brag When The Server Is On. ", BoxButtons::Ok), BoxAnswer::Ok);
    boxLook = nullptr;
    EXPECT_TRUE(look.found);
    EXPECT_EQ(look.icon, c.icon);
  }
}

// A first-time operator finds Start and Pause greyed; the pointer resting on either shows a tip
// that says what comes first.
TEST_F(OperatorWindowsTest, TheGreyedButtonsTellWhatComesFirst) {
  HWND tips = nullptr;
  for (HWND window = FindWindowExW(nullptr, nullptr, TOOLTIPS_CLASSW, nullptr); window != nullptr && tips == nullptr;
       window = FindWindowExW(nullptr, window, TOOLTIPS_CLASSW, nullptr)) {
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    if (process == GetCurrentProcessId()) tips = window;
  }
  ASSERT_NE(tips, nullptr);
  const struct {
    const char* control;
    const char* hint;
  } cases[] = {{"Start", kStartHint}, {"PauseEverything", kPauseHint}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.control);
    wchar_t text[256] = {};
    TOOLINFOW tool{};
    tool.cbSize = TTTOOLINFOW_V2_SIZE;
    tool.hwnd = Main();
    tool.uId = static_cast<UINT_PTR>(ControlIdOf("Main", c.control));
    tool.lpszText = text;
    SendMessageW(tips, TTM_GETTEXTW, 256, reinterpret_cast<LPARAM>(&tool));
    EXPECT_EQ(Narrow(text), c.hint);
  }

  // The pointer rests on the greyed Start button: the tip shows.
  RECT start{};
  GetWindowRect(GetDlgItem(Main(), ControlIdOf("Main", "Start")), &start);
  SetCursorPos((start.left + start.right) / 2, (start.top + start.bottom) / 2);
  EXPECT_TRUE(loop.WaitFor([&] { return IsWindowVisible(tips) != FALSE; }, Seconds(5)));
  SetCursorPos(0, 0);
}

// What a look at an open pop-up menu saw, and the keys it then pressed.
struct MenuLook {
  std::vector<std::wstring> captions;  // the top level, separators as "-"
  std::vector<UINT> states;
  std::vector<UINT> ids;
  // When empty, the look closes the menu itself, so that nothing is chosen.
  std::vector<WPARAM> keys;
};
// A timer callback gets no pointer of the caller's, so the look reaches it through this global,
// set only while OpenAndLook runs.
MenuLook* theLook = nullptr;

void CALLBACK LookAtOpenMenu(HWND, UINT, UINT_PTR timer, DWORD) {
  // A timer set with SetTimer repeats until killed, and one look per menu is wanted.
  KillTimer(nullptr, timer);
  const HWND window = FindWindowW(L"#32768", nullptr);
  // "#32768" is the system's class for menu windows, and MN_GETHMENU asks such a window for the
  // menu it shows. With no menu open the handle is null and the loop below reads nothing.
  const auto menu = reinterpret_cast<HMENU>(SendMessageW(window, MN_GETHMENU, 0, 0));
  for (int i = 0; menu && i < GetMenuItemCount(menu); ++i) {
    wchar_t caption[128] = {};
    GetMenuStringW(menu, static_cast<UINT>(i), caption, 128, MF_BYPOSITION);
    const UINT state = GetMenuState(menu, static_cast<UINT>(i), MF_BYPOSITION);
    theLook->captions.push_back(state & MF_SEPARATOR ? L"-" : caption);
    theLook->states.push_back(state);
    theLook->ids.push_back(GetMenuItemID(menu, i));
  }
  // The keys are posted, so the open menu takes them from the queue in order after this callback
  // has returned.
  for (WPARAM key : theLook->keys) {
    PostMessageW(window, WM_KEYDOWN, key, 0);
    PostMessageW(window, WM_KEYUP, key, 0);
  }
  if (theLook->keys.empty()) EndMenu();
}

// Opens `popup` natively, looks at it once it shows, presses `keys` in it; the chosen item.
MenuItem* OpenAndLook(MenuForm& menu, MenuItem& popup, HWND owner, MenuLook& look) {
  theLook = &look;
  // The timer must be set first, because ShowPopupMenu does not return until the menu is closed.
  // With no window given, the system makes up the timer's ID and passes it to the callback.
  SetTimer(nullptr, 0, 300, &LookAtOpenMenu);
  MenuItem* chosen = ShowPopupMenu(menu, popup, owner, POINT{200, 200});
  theLook = nullptr;
  return chosen;
}

TEST_F(OperatorWindowsTest, ThePopUpMenuIsBuiltFromTheMenuModel) {
  MenuForm& menu = server.menu();
  MenuLook settings;
  // With nothing highlighted yet, Up wraps round to the last item and Return chooses it.
  settings.keys = {VK_UP, VK_RETURN};  // the last item, Exit
  int exits = 0;
  menu.Exit.onClick = [&] { ++exits; };
  EXPECT_EQ(OpenAndLook(menu, menu.Settings, Main(), settings), &menu.Exit);
  ASSERT_FALSE(settings.captions.empty());
  EXPECT_EQ(settings.captions.front(), L"Server Status");
  EXPECT_EQ(settings.ids.front(), static_cast<UINT>(-1));  // it opens its items
  EXPECT_EQ(settings.captions.back(), L"Exit");
  const std::vector<MenuItem*> all = menu.All();
  const auto exitAt = std::find(all.begin(), all.end(), &menu.Exit) - all.begin();
  // A command ID is the base plus the item's position in All(), so the item at position 3 would
  // have kMenuCommandBase + 3.
  EXPECT_EQ(settings.ids.back(), static_cast<UINT>(kMenuCommandBase + exitAt));
  EXPECT_EQ(exits, 0);  // choosing returns the item; the caller runs its click

  // The screen-name menu with nobody in the room: only its disabled placeholder.
  for (int k = 0; k < MenuForm::kNameItems; ++k) menu.NameItem(k).visible = false;
  menu.ScreenNames.visible = true;
  MenuLook ignore;
  // No keys are given, so the menu is ended without a choice and the result is null.
  EXPECT_EQ(OpenAndLook(menu, menu.Ignore, Main(), ignore), nullptr);
  ASSERT_EQ(ignore.captions.size(), 1u);
  EXPECT_EQ(ignore.captions[0], L"(ScreeNames)");
  EXPECT_TRUE(ignore.states[0] & MF_GRAYED);
}

}  // namespace
}  // namespace torvin::win32::ui
