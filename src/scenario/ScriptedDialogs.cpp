/*
 * Answers the program's modal dialogs from two queues, one for text prompts and one for Yes/No
 * boxes. The script's side announces how many answers will come and queues them one by one. The
 * dialog's side takes them from the front, running the event loop while a promised answer is
 * outstanding, and reports each dialog once its answer is settled.
 */
#include "scenario/ScriptedDialogs.h"

#include <algorithm>

namespace torvin {

void ScriptedDialogs::ExpectAnswers(int prompts, int boxes, Micros answersUntil) {
  promptsToCome_ = prompts;
  boxesToCome_ = boxes;
  answersUntil_ = answersUntil;
}

void ScriptedDialogs::QueuePromptAnswer(std::string text) {
  promptAnswers_.push_back(std::move(text));
  // The count stops at 0 because AwaitAnswer compares it with exactly 0 to end a wait; an
  // unannounced answer must not push it below.
  promptsToCome_ = std::max(0, promptsToCome_ - 1);
}

void ScriptedDialogs::QueueBoxAnswer(bool yes) {
  boxAnswers_.push_back(yes);
  boxesToCome_ = std::max(0, boxesToCome_ - 1);
}

template <typename Queue>
bool ScriptedDialogs::AwaitAnswer(const Queue& queue, const int& toCome) {
  if (queue.empty() && toCome > 0 && !loop_.Quitting()) {
    // One second beyond the script's last answer, so that an answer due then is queued.
    const Micros limit = std::max<Micros>(0, answersUntil_ + Seconds(1) - loop_.Now());
    // Events run here may queue the answer. Queue and count are references to the members, so the
    // condition sees such changes.
    loop_.WaitFor([&] { return !queue.empty() || toCome == 0; }, limit);
  }
  return !queue.empty();
}

void ScriptedDialogs::Report(DialogRecord record) {
  if (onAnswered) onAnswered(record);
}

BoxAnswer ScriptedDialogs::MessageBox(const std::string& title, const std::string& text, BoxButtons buttons) {
  // Read before any waiting, as events run during the wait may change it.
  const bool topmost = MainTopmost();
  if (buttons == BoxButtons::Ok) {
    Report({DialogRecord::Kind::Box, title, text, "ok", topmost, {}});
    return BoxAnswer::Ok;
  }
  BoxAnswer answer = unansweredBox;
  if (AwaitAnswer(boxAnswers_, boxesToCome_)) {
    answer = boxAnswers_.front() ? BoxAnswer::Yes : BoxAnswer::No;
    boxAnswers_.pop_front();
  }
  Report({DialogRecord::Kind::Box, title, text, answer == BoxAnswer::Yes ? "yes" : "no", topmost, {}});
  return answer;
}

std::string ScriptedDialogs::Prompt(const std::string& prompt, const std::string& title, const std::string& answer) {
  const bool topmost = MainTopmost();
  std::string given;
  if (AwaitAnswer(promptAnswers_, promptsToCome_)) {
    given = std::move(promptAnswers_.front());
    promptAnswers_.pop_front();
  }
  Report({DialogRecord::Kind::Prompt, title, prompt, given, topmost, answer});
  return given;
}

}  // namespace torvin
