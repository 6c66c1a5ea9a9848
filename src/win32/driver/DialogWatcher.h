#pragma once

#include <deque>
#include <functional>
#include <map>
#include <set>
#include <string>

#include "platform/win32/WindowsApi.h"
#include "scenario/ScriptedDialogs.h"

namespace torvin::win32::driver {

// The message boxes and text prompts of the server's process, answered as the script says: OK
// boxes at once; a Yes/No box or a prompt with the next answer of its kind that the script has
// given, waiting while answers of that kind are still to come, else No or Cancel.
class DialogWatcher {
 public:
  DialogWatcher(DWORD process, HWND main) : process_(process), main_(main) {}

  // The script will give these many answers of each kind.
  void ExpectAnswers(int prompts, int boxes) {
    promptsToCome_ = prompts;
    boxesToCome_ = boxes;
  }
  void QueuePromptAnswer(std::string text);  // empty: cancel
  void QueueBoxAnswer(bool yes);

  // Looks at the screen once: answers what can be answered now. Each answered dialog is reported.
  void Poll();
  // Whether a dialog of the server is waiting for an answer still to come.
  bool Waiting() const { return waiting_; }

  std::function<void(const DialogRecord&)> onAnswered;

 private:
  bool Answer(HWND dialog);

  DWORD process_;
  HWND main_;
  std::deque<std::string> promptAnswers_;
  std::deque<bool> boxAnswers_;
  int promptsToCome_ = 0;
  int boxesToCome_ = 0;
  bool waiting_ = false;
  // Dialogs answered, until they are gone; and the main window's topmost state as each was first seen.
  std::set<HWND> answered_;
  std::map<HWND, bool> topmostWhenShown_;
};

}  // namespace torvin::win32::driver
