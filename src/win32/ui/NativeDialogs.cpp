#include "win32/ui/NativeDialogs.h"

#include "platform/win32/WideText.h"
#include "win32/ui/PromptDialog.h"

namespace torvin::win32::ui {

HWND NativeDialogs::Owner() const {
  const HWND window = owner ? owner() : nullptr;
  // A hidden window is passed over, leaving the dialog without an owner.
  return window && IsWindowVisible(window) ? window : nullptr;
}

BoxAnswer NativeDialogs::MessageBox(const std::string& title, const std::string& text, BoxButtons buttons) {
  if (beforeShowing) beforeShowing();
  // A box the program titles "ERROR" tells of something refused or gone wrong: it shows the
  // system's error icon, as the system's own error boxes do.
  const UINT icon = buttons == BoxButtons::YesNo ? MB_ICONQUESTION : title == "ERROR" ? MB_ICONERROR : 0;
  const UINT kind = (buttons == BoxButtons::YesNo ? MB_YESNO : MB_OK) | icon;
  const int answer = MessageBoxW(Owner(), Widen(text).c_str(), Widen(title).c_str(), kind | MB_SETFOREGROUND);
  if (buttons == BoxButtons::Ok) return BoxAnswer::Ok;
  return answer == IDYES ? BoxAnswer::Yes : BoxAnswer::No;
}

std::string NativeDialogs::Prompt(const std::string& prompt, const std::string& title, const std::string& answer) {
  if (beforeShowing) beforeShowing();
  return RunPrompt(loop_, Owner(), prompt, title, answer);
}

}  // namespace torvin::win32::ui
