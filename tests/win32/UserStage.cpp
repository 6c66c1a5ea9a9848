/*
 * Runs the contract's scene in a second process and reaches it through window messages. Reset
 * finds the frame, starting the program if there is none, and has it restore its scene; End asks
 * it to close. Both poll through Eventually, which keeps this loop running between looks. One
 * stage is shared by all callers, so the started program serves one test after another.
 */
#include "win32/UserStage.h"

#include <algorithm>

#include "contract/Scene.h"
#include "core/winsys/Messages.h"
#include "platform/win32/WideText.h"
#include "platform/win32/WindowsApi.h"

namespace torvin::contract {

namespace {
constexpr Micros kProgramStart = Seconds(30);
constexpr Micros kLookAgain = Millis(10);
}  // namespace

UserStage::UserStage() {
  // Wine's ntdll exports this function and Windows' own doesn't; the answer decides
  // ReadsMenusOfOtherPrograms.
  underWine_ = GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr;
  wchar_t path[MAX_PATH] = {};
  const DWORD chars = GetModuleFileNameW(nullptr, path, MAX_PATH);
  ownPath_ = win32::Narrow(std::wstring_view(path, chars));
  folder_ = ownPath_.substr(0, ownPath_.find_last_of('\\'));
}

bool UserStage::Reset() {
  Hwnd frame = ws_.FindWindow(kFrameClass, kFrameCaption);
  if (frame == 0) {
    ws_.StartProgram(folder_ + "\\contract-windows.exe");
    Eventually([&] { return (frame = ws_.FindWindow(kFrameClass, kFrameCaption)) != 0; }, kProgramStart);
  }
  // A send that times out gives 0, so a frame that is found but silent fails the reset too.
  return frame != 0 && ws_.SendMessage(frame, kResetMessage, 0, 0) == 1;
}

bool UserStage::Eventually(const std::function<bool()>& done, Micros limit) {
  // The other program's changes are no events of this loop: look again every few milliseconds.
  const Micros deadline = loop_.Now() + limit;
  for (;;) {
    if (done()) return true;
    if (loop_.Now() >= deadline) return false;
    // Capped at the deadline, so the last look at `done` comes right at the limit rather than up
    // to 10 ms late.
    loop_.WaitUntil(std::min(deadline, loop_.Now() + kLookAgain));
  }
}

std::string UserStage::ProfileFile() {
  wchar_t folder[MAX_PATH] = {};
  GetTempPathW(MAX_PATH, folder);
  const std::wstring path = std::wstring(folder) + L"torvin-contract-win.ini";
  WritePrivateProfileStringW(L"WAOL", L"AppPath", L"C:\\America Online 5.0", path.c_str());
  return win32::Narrow(path);
}

void UserStage::End() {
  const Hwnd frame = ws_.FindWindow(kFrameClass, kFrameCaption);
  if (frame == 0) return;
  ws_.PostMessage(frame, msg::kClose, 0, 0);
  Eventually([&] { return ws_.FindWindow(kFrameClass, kFrameCaption) == 0; }, Seconds(10));
}

UserStage& TheUserStage() {
  static UserStage stage;
  return stage;
}

ContractStage& Stage() { return TheUserStage(); }

}  // namespace torvin::contract
