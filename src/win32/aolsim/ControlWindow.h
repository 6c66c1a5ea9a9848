#pragma once

#include <functional>

#include "platform/win32/WindowsApi.h"

namespace torvin::aolsim {

// A hidden window through which other programs reach a running aolsim.exe: a copy of it started
// as the client's program (WAOL.exe, when the server restarts the client) hands the start over,
// and `aolsim.exe --stop` ends the run.
class ControlWindow {
 public:
  static constexpr const wchar_t* kClass = L"Torvin Simulated Client";
  // Posted to it: start the client's program (wParam 0: WAOL.exe, 1: AOL.exe).
  static constexpr UINT kStartProgram = WM_APP + 1;

  ControlWindow(std::function<void(int program)> onStart, std::function<void()> onStop);
  ~ControlWindow();
  ControlWindow(const ControlWindow&) = delete;
  ControlWindow& operator=(const ControlWindow&) = delete;

  // From another instance: hands a start over to the running one; false when none runs.
  static bool HandOverStart(int program);
  // From another instance: asks the running one to end and waits up to `seconds` for it to go.
  static bool StopRunning(int seconds);

 private:
  static LRESULT CALLBACK Procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

  std::function<void(int)> onStart_;
  std::function<void()> onStop_;
  HWND window_ = nullptr;
};

}  // namespace torvin::aolsim
