#pragma once

#include <deque>
#include <functional>
#include <string>

#include "core/control/Dialogs.h"
#include "core/winsys/EventLoop.h"

namespace torvin {

// What the operator was shown and how it was answered.
struct DialogRecord {
  enum class Kind { Box, Prompt };
  Kind kind = Kind::Box;
  std::string title;
  std::string text;
  std::string answer;    // a box: "ok", "yes" or "no"; a prompt: the text given (empty: cancelled)
  bool topmost = false;  // the main window's topmost state while it was shown
  std::string filled;    // a prompt: the answer it was pre-filled with
};

// The operator of a scripted run: answers come from a queue that the script fills. OK boxes are
// closed at once. A Yes/No box or a prompt with no answer queued waits (running events, as a
// modal dialog does) while the script still has an answer of that kind to give, at most until
// `answersUntil`; with none to come it takes the default: No, or a cancelled prompt.
class ScriptedDialogs final : public Dialogs {
 public:
  explicit ScriptedDialogs(EventLoop& loop) : loop_(loop) {}

  // The script will give these many answers of each kind, by `answersUntil` at the latest.
  void ExpectAnswers(int prompts, int boxes, Micros answersUntil);
  void QueuePromptAnswer(std::string text);  // empty text cancels
  void QueueBoxAnswer(bool yes);

  // The answer of a Yes/No box when none is queued or to come.
  BoxAnswer unansweredBox = BoxAnswer::No;
  // Hears every dialog once it has been answered.
  std::function<void(const DialogRecord&)> onAnswered;
  // Tells whether the main window is topmost, looked at as each dialog is shown.
  std::function<bool()> mainTopmost;

  BoxAnswer MessageBox(const std::string& title, const std::string& text, BoxButtons buttons) override;
  std::string Prompt(const std::string& prompt, const std::string& title, const std::string& answer) override;

 private:
  // Waits while `queue` is empty and answers of its kind are still to come; false if none came.
  template <typename Queue>
  bool AwaitAnswer(const Queue& queue, const int& toCome);
  bool MainTopmost() const { return mainTopmost && mainTopmost(); }
  void Report(DialogRecord record);

  EventLoop& loop_;
  std::deque<std::string> promptAnswers_;
  std::deque<bool> boxAnswers_;
  int promptsToCome_ = 0;
  int boxesToCome_ = 0;
  Micros answersUntil_ = 0;
};

}  // namespace torvin
