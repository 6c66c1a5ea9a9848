#include "win32/driver/Driver.h"

#include <cctype>
#include <chrono>
#include <thread>

#include "win32/WallClock.h"
#include "win32/driver/ControlActions.h"
#include "win32/driver/OperatorWindows.h"
#include "win32/driver/Pictures.h"
#include "win32/driver/PopupMenus.h"

namespace torvin::win32::driver {

namespace {
constexpr std::int64_t kPollMicros = 10'000;
constexpr std::int64_t kStartLimit = Seconds(120);
constexpr std::int64_t kEndLimit = Seconds(60);
constexpr std::int64_t kShowGrace = Seconds(5);
// Without `end`, the server is closed this long after the script's last action.
constexpr std::int64_t kIdleAfterScript = Seconds(60);

bool IsOperatorAction(ScriptVerb verb) {
  return verb == ScriptVerb::Click || verb == ScriptVerb::Menu || verb == ScriptVerb::In ||
         verb == ScriptVerb::Answer || verb == ScriptVerb::Box || verb == ScriptVerb::End;
}
}  // namespace

Driver::Driver(std::vector<ScriptAction> actions, Transcript* transcript, std::int64_t originMillis)
    : transcript_(transcript), originMillis_(originMillis) {
  for (ScriptAction& action : actions) {
    if (IsOperatorAction(action.verb)) actions_.push_back(std::move(action));
  }
  windows_.onChange = [this](const std::string& name, const std::string& state) {
    if (transcript_) transcript_->Window(NowMicros(), name, state);
    if (state == "shown") {
      std::string file = name;
      for (char& c : file) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      Picture(FindOperatorWindow(name), file);
    }
  };
}

std::int64_t Driver::NowMicros() const { return Millis(WallMillisNow() - originMillis_); }

bool Driver::ServerRunning() const {
  return processHandle_ != nullptr && WaitForSingleObject(processHandle_, 0) == WAIT_TIMEOUT;
}

template <typename Done>
bool Driver::WaitWhile(Done done, std::int64_t limitMicros) {
  const std::int64_t until = NowMicros() + limitMicros;
  while (true) {
    Observe();
    if (done()) return true;
    if (NowMicros() >= until) return false;
    std::this_thread::sleep_for(std::chrono::microseconds(kPollMicros));
  }
}

void Driver::Observe() {
  windows_.Poll();
  if (dialogs_) dialogs_->Poll();
  const std::vector<HWND> popups = OpenPopups(process_);
  if (popups.empty()) {
    reportedPopup_ = nullptr;
  } else if (popups.front() != reportedPopup_) {
    reportedPopup_ = popups.front();
    ReportPopup(reportedPopup_);
  }
}

void Driver::Picture(HWND window, const std::string& name) {
  if (picturesFolder.empty() || window == nullptr || !pictured_.insert(name).second) return;
  // The window in front of the client's, as an operator brings it up to look at it; then it
  // paints itself once before the picture is taken. Wine, on a desktop of its own, raises an
  // activated window on the display above an always-on-top window that stays first in its own
  // order, and takes a move to the top of its order for a window already there as no move at all:
  // an always-on-top window leaves the band and comes back, which raises it on the display too.
  constexpr UINT kKeepPlace = SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE;
  const bool topmost = (GetWindowLongPtrW(window, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
  if (topmost) SetWindowPos(window, HWND_NOTOPMOST, 0, 0, 0, 0, kKeepPlace);
  SetWindowPos(window, topmost ? HWND_TOPMOST : HWND_TOP, 0, 0, 0, 0, kKeepPlace);
  RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
  std::this_thread::sleep_for(std::chrono::milliseconds(400));
  SaveWindowPicture(window, picturesFolder + "\\" + name + ".bmp");
}

void Driver::ReportPopup(HWND popup) {
  // The server's own transcript reports its pop-ups, by the model's names.
  if (openingPopup_ == "Text1") Picture(popup, "settings-menu");
}

std::string Driver::ChooseMenuItem(const std::string& name) {
  std::string popup;
  const std::vector<ShownItem> path = menuNames_.PathTo(name, popup);
  if (path.empty()) return {};
  if (OpenPopups(process_).empty()) {
    // The settings menu opens from the Options button; the screen-name menu from the banned list.
    openingPopup_ = popup;
    const WindowCommand open = popup == "Ignore" ? WindowCommand{"Main", "List4", ControlAction::RightClick, {}, 0}
                                                 : WindowCommand{"Main", "Options", ControlAction::Click, {}, 0};
    if (std::string why = ActOnRealWindow(open); !why.empty()) return why;
    WaitWhile([&] { return !OpenPopups(process_).empty(); }, Seconds(3));
  }
  const std::vector<HWND> popups = OpenPopups(process_);
  if (!popups.empty() && !ReadPopup(popups.front())) {
    // The pop-up's items cannot be read from here (Wine keeps a menu inside the program that made
    // it): the pop-up is closed and the item's command sent as its choice would send it. The
    // server takes it only for an item its pop-up shows, shown and enabled.
    ClosePopups(process_);
    WaitWhile([&] { return OpenPopups(process_).empty(); }, Millis(500));
    PostMessageW(main_, WM_COMMAND, MAKEWPARAM(path.back().id, 0), 0);
    return {};
  }
  // A hidden item is not there to choose, and a disabled one takes no Enter: the pop-up is closed.
  if (!ChooseInPopup(process_, path) || !WaitWhile([&] { return OpenPopups(process_).empty(); }, Millis(500))) {
    ClosePopups(process_);
  }
  return {};
}

std::string Driver::ClickButton(const WindowCommand& command) {
  if (latencies == nullptr) return ActOnRealWindow(command);
  const HWND window = FindOperatorWindow(command.window);
  const std::uint64_t before = ScreenDigest(window);
  const auto clicked = std::chrono::steady_clock::now();
  std::string why = ActOnRealWindow(command);
  if (!why.empty()) return why;
  const auto seen = [&] {
    if (ScreenDigest(window) != before || !OpenPopups(process_).empty()) return true;
    for (HWND dialog = FindWindowExW(nullptr, nullptr, L"#32770", nullptr); dialog != nullptr;
         dialog = FindWindowExW(nullptr, dialog, L"#32770", nullptr)) {
      if (IsWindowVisible(dialog) && ProcessOf(dialog) == process_) return true;
    }
    return false;
  };
  const auto until = clicked + std::chrono::seconds(5);
  while (!seen() && std::chrono::steady_clock::now() < until) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - clicked).count();
  *latencies << "click " << command.window << ' ' << command.control << ' ' << ms << std::endl;
  return {};
}

std::string Driver::Perform(const ScriptAction& action) {
  switch (action.verb) {
    case ScriptVerb::Click:
      if (action.name == "Options") openingPopup_ = "Text1";
      return ClickButton(WindowCommand{"Main", action.name, ControlAction::Click, {}, 0});
    case ScriptVerb::Menu:
      return ChooseMenuItem(action.name);
    case ScriptVerb::In: {
      const bool closesMain = action.window.window == "Main" && action.window.action == ControlAction::Close;
      if (action.window.control == "List4" && action.window.action == ControlAction::RightClick)
        openingPopup_ = "Ignore";
      std::string why = ActOnRealWindow(action.window);
      if (why.empty() && closesMain && transcript_) transcript_->Window(NowMicros(), "Main", "hidden");
      return why;
    }
    case ScriptVerb::Answer:
      dialogs_->QueuePromptAnswer(action.cancel ? std::string() : action.text);
      return {};
    case ScriptVerb::Box:
      dialogs_->QueueBoxAnswer(action.yes);
      return {};
    default:
      return {};
  }
}

bool Driver::CloseServer() {
  if (ServerRunning() && IsWindow(main_)) PostMessageW(main_, WM_SYSCOMMAND, SC_CLOSE, 0);
  return WaitWhile([&] { return !ServerRunning(); }, kEndLimit);
}

DriverOutcome Driver::Run() {
  // The window exists a moment before it is shown; the script starts once an operator could see it.
  WaitWhile([&] { return Shown(main_ = FindOperatorWindow("Main")); }, kStartLimit);
  if (!Shown(main_)) return {1, "the server's main window did not appear"};
  process_ = ProcessOf(main_);
  // Only waited on: XP knows no narrower right to ask for.
  processHandle_ = OpenProcess(SYNCHRONIZE, FALSE, process_);
  dialogs_ = std::make_unique<DialogWatcher>(process_, main_);
  dialogs_->onAnswered = [this](const DialogRecord& record) {
    if (transcript_) transcript_->Dialog(NowMicros(), record);
  };
  int prompts = 0, boxes = 0;
  for (const ScriptAction& action : actions_) {
    prompts += action.verb == ScriptVerb::Answer;
    boxes += action.verb == ScriptVerb::Box;
  }
  dialogs_->ExpectAnswers(prompts, boxes);

  DriverOutcome outcome;
  for (const ScriptAction& action : actions_) {
    WaitWhile([&] { return NowMicros() >= action.at || !ServerRunning(); }, action.at - NowMicros() + Seconds(1));
    if (!ServerRunning()) {
      outcome = {1, "line " + std::to_string(action.line) + ": the program ended before this line"};
      break;
    }
    if (action.verb == ScriptVerb::End) {
      Picture(main_, "main-window");
      if (!CloseServer()) outcome = {1, "the program did not end once its main window was closed"};
      CloseHandle(processHandle_);
      return outcome;
    }
    // A window the line acts on may still be opening on a busy machine, as an operator would wait for it.
    if (!action.window.window.empty())
      WaitWhile([&] { return Shown(FindOperatorWindow(action.window.window)); }, kShowGrace);
    if (std::string why = Perform(action); !why.empty()) {
      outcome = {1, "line " + std::to_string(action.line) + ": " + why};
      break;
    }
  }
  if (outcome.exitCode == 0) {
    WaitWhile([&] { return !ServerRunning(); }, kIdleAfterScript);
    if (ServerRunning()) Picture(main_, "main-window");
    if (!CloseServer()) outcome = {1, "the program did not end once its main window was closed"};
  } else {
    CloseServer();
  }
  CloseHandle(processHandle_);
  return outcome;
}

}  // namespace torvin::win32::driver
