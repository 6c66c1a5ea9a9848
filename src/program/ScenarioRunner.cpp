/*
 * Plays a timed list of actions against a program and decides when the run is over and whether it
 * succeeded. Run connects the listeners with Follow, turns each action into an event of script_
 * with Schedule, writes the settings and then lets the loop drive the rest. Activity seen by the
 * listeners or caused by an action refreshes lastActivity_, which CheckIdle compares with
 * idleToEnd. actions_ must stay unchanged during a run, because the scheduled callbacks hold
 * references to its elements.
 */
#include "program/ScenarioRunner.h"

#include <cstdio>


namespace torvin {

namespace {

// How often a menu choice looks again for an item that does not exist yet.
constexpr Micros kMenuRetry = Millis(100);
// How often the run checks whether the server has gone idle.
constexpr int kIdleCheckMs = 1000;

// Gives three decimals, so a time one and a half seconds in reads 1.500.
std::string SecondsText(Micros at) {
  char text[32];
  std::snprintf(text, sizeof text, "%.3f", static_cast<double>(at) / kMicrosPerSecond);
  return text;
}

// The advertising and statistics steps of an idle server: its rhythm, not work.
bool IsAdvertising(const std::string& status) { return status.rfind("Status: Scrolling", 0) == 0; }

// Null for a name outside these four; Perform then lets the click pass without effect.
Button* ButtonNamed(MainState& state, const std::string& name) {
  if (name == "Start") return &state.Start;
  if (name == "Refresher") return &state.Refresher;
  if (name == "PauseEverything") return &state.PauseEverything;
  if (name == "Options") return &state.Options;
  return nullptr;
}

}  // namespace

// The lambda may capture by reference because the other constructor calls it before returning and
// does not store it.
ScenarioRunner::ScenarioRunner(EventLoop& loop, const ProgramSetup& setup, std::vector<ScriptAction> actions, Log& log)
    : ScenarioRunner(
          loop, setup.settingsPath,
          [&](Dialogs& dialogs) { return std::make_unique<SimulatedProgram>(loop, dialogs, log, setup); },
          std::move(actions)) {}

// dialogs_ has to be constructed before program_, since make receives a reference to it. The order
// of the member declarations decides this, not the order written here.
ScenarioRunner::ScenarioRunner(EventLoop& loop, std::string settingsPath, const ProgramMaker& make,
                               std::vector<ScriptAction> actions)
    : loop_(loop), settingsPath_(std::move(settingsPath)), actions_(std::move(actions)), dialogs_(loop), program_(make(dialogs_)) {}

void ScenarioRunner::Follow() {
  MainState& state = program_->state();
  state.Status.onChange = [this](const std::string& text) {
    // Advertising steps are recorded but do not count as activity; otherwise an idle server could
    // keep the run going for ever.
    if (text != kStatusIdle && !IsAdvertising(text)) Active();
    if (transcript) transcript->Status(loop_.Now(), text);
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
  program_->FollowClient(std::move(listener));
  program_->server().onEnd = [this] {
    // Tells Run that the program has already ended, so that it does not call Close as well.
    programEnded_ = true;
    loop_.Quit();
  };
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
      // Counted as soon as Perform returns, even if a menu choice is still being retried. An End
      // action counts itself: as the third of five it leaves performed_ at 3, and Outcome then
      // names actions_[3].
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
      // Registered before the first try, so that a run which stops during the retries can still
      // report the choice.
      menusWaiting_[action.line] = &action;
      loop_.Post([this, &action] { ChooseMenuItem(action); });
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
    default:
      break;  // settings are written before the program starts
  }
}

void ScenarioRunner::ChooseMenuItem(const ScriptAction& action) {
  MenuItem* item = program_->server().menu().Find(action.name);
  // A hidden item is treated like a missing one. With tries at 0, 100, 200 and 300 ms, an item
  // that appears at 250 ms is clicked at 300 ms.
  if (!item || !item->visible) {
    // Items of the screen-name menu exist only once it lists the room's people.
    if (!loop_.Quitting()) loop_.PostAt(loop_.Now() + kMenuRetry, [this, &action] { ChooseMenuItem(action); });
    return;
  }
  menusWaiting_.erase(action.line);
  item->Click();
}

// With the last activity at 100 s and idleToEnd at 60 s, the first check from 160 s on ends the
// run. A queued chat line or an advertising status at that moment postpones the end without
// restarting the count.
void ScenarioRunner::CheckIdle() {
  const MainState& state = program_->state();
  const std::string& status = state.Status.Caption();
  const bool working = performed_ < static_cast<int>(actions_.size()) || !state.List1.Empty() ||
                       !state.List2.Empty() || !state.List3.Empty() || (status != kStatusIdle && !IsAdvertising(status));
  if (working) {
    Active();
  } else if (loop_.Now() - lastActivity_ >= idleToEnd && state.chatQueue.Empty() && status == kStatusIdle) {
    loop_.Quit();
  }
}

ScenarioOutcome ScenarioRunner::Outcome() const {
  ScenarioOutcome outcome;
  outcome.endedAt = loop_.Now();
  if (performed_ < static_cast<int>(actions_.size())) {
    const ScriptAction& next = actions_[static_cast<std::size_t>(performed_)];
    outcome.exitCode = 1;
    outcome.message = "the program ended at " + SecondsText(outcome.endedAt) + " s, before line " +
                      std::to_string(next.line) + " of the script";
    return outcome;
  }
  if (!menusWaiting_.empty()) {
    const ScriptAction& action = *menusWaiting_.begin()->second;
    outcome.exitCode = 1;
    outcome.message = "line " + std::to_string(action.line) + ": the menu item " + action.name + " never appeared";
  }
  return outcome;
}

ScenarioOutcome ScenarioRunner::Run() {
  Follow();
  Schedule();
  idleWatch_ = loop_.AddTimer(kIdleCheckMs, [this] { CheckIdle(); });
  loop_.SetTimerEnabled(idleWatch_, true);

  // Written ahead of StartUp whatever time the actions carry. They still come up as events later
  // and count in performed_.
  ProfileFileStore settings(settingsPath_);
  for (const ScriptAction& action : actions_) {
    if (action.verb == ScriptVerb::Setting) WriteSetting(settings, action.name, action.text);
  }
  program_->server().StartUp();
  loop_.Run();

  loop_.SetTimerEnabled(idleWatch_, false);
  loop_.RemoveWorld(&script_);
  // Taken before Close, so the result describes where the loop stopped and not the closing work.
  const ScenarioOutcome outcome = Outcome();
  if (!programEnded_) program_->server().Close();
  // Comes after Close so that the settings text includes what the close handling wrote.
  if (transcript) transcript->State(loop_.Now(), program_->state(), program_->server().menu(), program_->SettingsText());
  return outcome;
}

}  // namespace torvin
