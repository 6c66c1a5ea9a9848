/*
 * Finds the visible dialogs of one process and answers each once, drawing on separate queues for
 * prompts and for Yes/No boxes. Poll hands each dialog not yet answered to Answer, which picks the
 * text or button, posts the press and reports a record. When Answer returns false the dialog is
 * left untouched and the next Poll tries it again, so Poll has to be called repeatedly.
 */
#include "win32/driver/DialogWatcher.h"

#include <algorithm>

#include "win32/contract/ControlIds.h"
#include "win32/driver/Input.h"
#include "win32/driver/OperatorWindows.h"
#include "win32/driver/Typing.h"

namespace torvin::win32::driver {

namespace {
constexpr int kBoxTextId = 0xFFFF;

void Press(HWND dialog, int button) {
  const HWND control = GetDlgItem(dialog, button);
  if (control != nullptr) {
    PostMessageW(control, BM_CLICK, 0, 0);
  } else {
    // No control has this ID, so the dialog gets the command that a click on such a button would
    // send.
    PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), 0);
  }
}
}  // namespace

void DialogWatcher::QueuePromptAnswer(std::string text) {
  promptAnswers_.push_back(std::move(text));
  promptsToCome_ = std::max(0, promptsToCome_ - 1);
}

void DialogWatcher::QueueBoxAnswer(bool yes) {
  boxAnswers_.push_back(yes);
  boxesToCome_ = std::max(0, boxesToCome_ - 1);
}

void DialogWatcher::Poll() {
  waiting_ = false;
  std::set<HWND> seen;
  for (HWND dialog = FindWindowExW(nullptr, nullptr, L"#32770", nullptr); dialog != nullptr;
       dialog = FindWindowExW(nullptr, dialog, L"#32770", nullptr)) {
    if (!IsWindowVisible(dialog) || ProcessOf(dialog) != process_) continue;
    seen.insert(dialog);
    if (answered_.count(dialog) != 0) continue;
    // emplace keeps the value from the first sighting, so a dialog that waits through several
    // polls is not recorded with a later state.
    topmostWhenShown_.emplace(dialog, Topmost(main_));
    if (Answer(dialog)) {
      // The press is only posted, so the dialog may still be on screen at the next poll; this
      // entry keeps it from being answered twice.
      answered_.insert(dialog);
    } else {
      waiting_ = true;
    }
  }
  // A dialog gone is forgotten, so that a new one with a reused handle is answered again.
  std::erase_if(answered_, [&](HWND dialog) { return seen.count(dialog) == 0; });
  std::erase_if(topmostWhenShown_, [&](const auto& entry) { return seen.count(entry.first) == 0; });
}

bool DialogWatcher::Answer(HWND dialog) {
  DialogRecord record;
  record.title = TextOf(dialog);
  record.topmost = topmostWhenShown_[dialog];
  const HWND answerBox = GetDlgItem(dialog, kPromptAnswerId);
  if (answerBox != nullptr) {
    // Leaves before anything is queued off or pressed. With nothing queued and nothing to come,
    // the answer stays empty and the prompt is cancelled.
    if (promptAnswers_.empty() && promptsToCome_ > 0) return false;
    record.kind = DialogRecord::Kind::Prompt;
    record.text = TextOf(GetDlgItem(dialog, kPromptTextId));
    record.filled = TextOf(answerBox);
    if (!promptAnswers_.empty()) {
      record.answer = std::move(promptAnswers_.front());
      promptAnswers_.pop_front();
    }
    if (record.answer.empty()) {
      Press(dialog, IDCANCEL);
    } else {
      TypeKeyByKey(answerBox, record.answer);
      Press(dialog, IDOK);
    }
  } else {
    record.kind = DialogRecord::Kind::Box;
    record.text = TextOf(GetDlgItem(dialog, kBoxTextId));
    if (GetDlgItem(dialog, IDYES) == nullptr) {
      record.answer = "ok";
      Press(dialog, GetDlgItem(dialog, IDOK) != nullptr ? IDOK : IDCANCEL);
    } else {
      if (boxAnswers_.empty() && boxesToCome_ > 0) return false;
      const bool yes = !boxAnswers_.empty() && boxAnswers_.front();
      if (!boxAnswers_.empty()) boxAnswers_.pop_front();
      record.answer = yes ? "yes" : "no";
      Press(dialog, yes ? IDYES : IDNO);
    }
  }
  if (onAnswered) onAnswered(record);
  return true;
}

}  // namespace torvin::win32::driver
