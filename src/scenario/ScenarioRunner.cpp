#include "scenario/ScenarioRunner.h"

#include <cstdio>

#include "core/control/ClientWatch.h"
#include "scenario/TranscriptWindows.h"
#include "scenario/WindowControls.h"

namespace torvin {

namespace {

// How often the run checks whether the server has gone idle.
constexpr int kIdleCheckMs = 1000;
// Long enough for the client to show a line it was handed: its echo, late by its jitter.
constexpr Micros kClientFinishes = Seconds(1);

std::string SecondsText(Micros at) {
  char text[32];
  std::snprintf(text, sizeof text, "%.3f", static_cast<double>(at) / kMicrosPerSecond);
  return text;
}

// The advertising and statistics steps of an idle server: its rhythm, not work.
bool IsAdvertising(Activity activity) {
  return activity == Activity::ScrollingBot || activity == Activity::ScrollingStats;
}

// A server waiting for a client that is not there does nothing until the client comes: once the
// script has nothing left that would bring it, the run is as good as idle.
bool IsWaitingForClient(Activity activity) {
  return activity == Activity::ClientNotRunning || activity == Activity::ClientSignedOff;
}

Button* ButtonNamed(MainState& state, const std::string& name) {
  if (name == "Start") return &state.Start;
  if (name == "Refresher") return &state.Refresher;
  if (name == "PauseEverything") return &state.PauseEverything;
  if (name == "Options") return &state.Options;
  return nullptr;
}

}  // namespace

ScenarioRunner::ScenarioRunner(EventLoop& loop, const ProgramSetup& setup, std::vector<ScriptAction> actions, Log& log)
    : ScenarioRunner(
          loop, setup.settingsPath,
          [&](Dialogs& dialogs) { return std::make_unique<SimulatedProgram>(loop, dialogs, log, setup); },
          std::move(actions)) {}

ScenarioRunner::ScenarioRunner(EventLoop& loop, std::string settingsPath, const ProgramMaker& make,
                               std::vector<ScriptAction> actions)
    : loop_(loop),
      settingsPath_(std::move(settingsPath)),
      actions_(std::move(actions)),
      dialogs_(loop),
      program_(make(dialogs_)) {}

void ScenarioRunner::Follow() {
  MainState& state = program_->state();
  state.Status.onChange = [this](const std::string& text) {
    const Activity doing = program_->state().Doing();
    if (doing != Activity::Idle && !IsAdvertising(doing)) Active();
    if (transcript) transcript->Status(loop_.Now(), text);
  };
  dialogs_.mainTopmost = [this] { return program_->state().form.topmost; };
  // A pop-up is shown and left open: the script's menu choices pick its items.
  program_->server().menu().onPopup = [this](MenuItem& popup, int x, int y) {
    if (transcript) transcript->Popup(loop_.Now(), popup, x, y);
  };
  dialogs_.onAnswered = [this](const DialogRecord& record) {
    Active();
    if (transcript) transcript->Dialog(loop_.Now(), record);
  };
  ClientListener listener;
  listener.roomLine = [this](Micros at, const std::string& from, const std::string& text, bool own) {
    if (!own) Active();
    if (transcript) transcript->Room(at, from, text);
  };
  listener.mailDelivered = [this](Micros at, const TranscriptMail& mail) {
    Active();
    if (transcript) transcript->Mail(at, mail);
  };
  listener.fault = [this](Micros at, const std::string& where, const std::string& text) {
    if (faults_.empty()) firstFault_ = "at " + SecondsText(at) + " s, " + where + ": " + text;
    faults_.push_back(at);
    if (transcript) transcript->Fault(at, where, text);
  };
  program_->FollowClient(std::move(listener));
  program_->server().onEnd = [this] {
    programEnded_ = true;
    loop_.Quit();
  };
  FollowWindows();
}

void ScenarioRunner::FollowWindows() {
  Server& server = program_->server();
  const std::pair<const char*, WindowForm*> windows[] = {
      {"Stats", &server.statistics().Form()},
      {"Messages", &server.chatMessages().Form()},
      {"Ban", &server.banOptions().Form()},
      {"ChatRoom", &server.chatRoom().Form()},
  };
  for (const auto& window : windows) {
    const std::string name = window.first;
    window.second->onChange = [this, name](WindowState state) {
      if (transcript) transcript->Window(loop_.Now(), name, WindowStateName(state));
    };
  }
}

void ScenarioRunner::Schedule() {
  int prompts = 0;
  int boxes = 0;
  Micros lastAnswer = 0;
  for (const ScriptAction& action : actions_) {
    if (action.verb == ScriptVerb::Answer) ++prompts, lastAnswer = action.at;
    if (action.verb == ScriptVerb::Box) ++boxes, lastAnswer = action.at;
    script_.At(action.at, [this, &action] {
      Perform(action);
      ++performed_;
      Active();
    });
  }
  dialogs_.ExpectAnswers(prompts, boxes, lastAnswer);
  loop_.AddWorld(&script_);
}

void ScenarioRunner::Perform(const ScriptAction& action) {
  if (program_->PerformOnClient(action)) return;
  switch (action.verb) {
    case ScriptVerb::Click:
      // A click is a user-interface event: it runs when the program next handles its events.
      loop_.Post([this, &action] {
        if (Button* button = ButtonNamed(program_->state(), action.name)) button->Click();
      });
      break;
    case ScriptVerb::Menu:
      // An item the operator could not choose in its pop-up (hidden or disabled, or under a hidden or
      // disabled submenu) does nothing, as the item's own click does.
      loop_.Post([this, &action] {
        if (MenuItem* item = program_->server().menu().Find(action.name)) item->Click();
      });
      break;
    case ScriptVerb::In:
      loop_.Post([this, &action] { ActOnWindow(action); });
      break;
    case ScriptVerb::Answer:
      dialogs_.QueuePromptAnswer(action.cancel ? std::string{} : action.text);
      break;
    case ScriptVerb::Box:
      dialogs_.QueueBoxAnswer(action.yes);
      break;
    case ScriptVerb::End:
      loop_.Quit();
      break;
    case ScriptVerb::Crash:
      // The power goes: the program writes nothing more and no handler of it runs again.
      program_->server().CutPower();
      crashed_ = true;
      loop_.Quit();
      break;
    default:
      break;  // the client's side, played by another program; settings, written before the start
  }
}

void ScenarioRunner::ActOnWindow(const ScriptAction& action) {
  if (!refusal_.empty()) return;
  const WindowCommand& command = action.window;
  const bool closesMain = command.window == "Main" && command.action == ControlAction::Close;
  if (std::string why = torvin::ActOnWindow(program_->server(), command); !why.empty()) {
    // The rest of the script counts on this action: the run stops here.
    refusal_ = "line " + std::to_string(action.line) + ": " + why;
    loop_.Quit();
    return;
  }
  if (closesMain && transcript) transcript->Window(loop_.Now(), "Main", "hidden");
}

void ScenarioRunner::CheckIdle() {
  const MainState& state = program_->state();
  MenuForm& menu = program_->server().menu();
  const Activity status = state.Doing();
  // Requests are work while the serving loop may take them; a stopped server, or one whose
  // pauses hold them back, keeps them queued for as long as it stays so, and so does one that
  // waits for a client it will not restart itself. A paused kind holds back the kinds below it:
  // lists, then finds, then mails.
  const bool lists = !state.listQueue.Empty() && !menu.PausePendingLists.checked;
  const bool listsHold = state.ListsDue && menu.PausePendingLists.checked;
  const bool finds = !state.findQueue.Empty() && !menu.PausePendingFinds.checked;
  const bool findsHold = !state.findQueue.Empty() && menu.PausePendingFinds.checked;
  const bool mails = !state.mailQueue.Empty() && !menu.PausePendingMails.checked;
  const bool requests =
      state.Req.Enabled() && !IsWaitingForClient(status) && (lists || (!listsHold && (finds || (!findsHold && mails))));
  const bool resting = status == Activity::Idle || IsWaitingForClient(status);
  const bool working =
      performed_ < static_cast<int>(actions_.size()) || requests || (!resting && !IsAdvertising(status));
  if (working) {
    Active();
  } else if (loop_.Now() - lastActivity_ >= idleToEnd && (state.chatQueue.Empty() || !program_->ClientSignedOn()) &&
             resting) {
    // Signed off, the client says no line: lines left queued do not keep the run going.
    loop_.Quit();
  }
}

ScenarioOutcome ScenarioRunner::Outcome() const {
  ScenarioOutcome outcome;
  outcome.endedAt = loop_.Now();
  if (crashed_) {
    outcome.exitCode = kCrashExitCode;
    return outcome;
  }
  if (!refusal_.empty()) {
    outcome.exitCode = 1;
    outcome.message = refusal_;
    return outcome;
  }
  if (!faults_.empty()) {
    // The real client would have stopped answering there: the run shows nothing to rely on.
    outcome.exitCode = 1;
    outcome.message = "the client recorded " + std::to_string(faults_.size()) + " fault(s), the first " + firstFault_;
    return outcome;
  }
  if (performed_ < static_cast<int>(actions_.size())) {
    const ScriptAction& next = actions_[static_cast<std::size_t>(performed_)];
    outcome.exitCode = 1;
    outcome.message = "the program ended at " + SecondsText(outcome.endedAt) + " s, before line " +
                      std::to_string(next.line) + " of the script";
    return outcome;
  }
  return outcome;
}

ScenarioOutcome ScenarioRunner::Run() {
  Follow();
  Schedule();
  idleWatch_ = loop_.AddTimer(kIdleCheckMs, [this] { CheckIdle(); });
  idleWatch_.SetEnabled(true);

  ProfileFileStore settings(settingsPath_);
  for (const ScriptAction& action : actions_) {
    if (action.verb == ScriptVerb::Setting) WriteSetting(settings, action.name, action.text);
  }
  program_->server().StartUp();
  loop_.Run();

  idleWatch_.SetEnabled(false);
  loop_.RemoveWorld(&script_);
  const ScenarioOutcome outcome = Outcome();
  if (crashed_) return outcome;
  // The main window as the run left it, before the run's own closing hides it.
  const FormModel main = program_->state().form;
  if (!programEnded_) program_->server().Close();
  // The client is a program of its own: what the server handed it before it ended (its last
  // goodbye line, typed and sent) still reaches the room.
  const Micros endedAt = loop_.Now();
  loop_.LetWorldsFinish(kClientFinishes);
  if (transcript) {
    transcript->State(endedAt, program_->state(), main, program_->server().menu(), program_->SettingsText(),
                      program_->ClientState(), WindowsJson(program_->server()));
  }
  return outcome;
}

}  // namespace torvin
