// bare-window.exe: the least a Windows program with a window holds in memory. It shows one small
// window with a button and waits for messages, nothing else; scripts/win-bench.sh measures it
// beside torvin-server.exe, so the server's own share of its working set can be told apart from
// what the system's libraries take in every such program.

#include "platform/win32/WindowsApi.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
  const HWND window = CreateWindowExW(WS_EX_TOPMOST, L"#32770", L"Bare Window", WS_CAPTION | WS_SYSMENU | WS_VISIBLE,
                                      40, 40, 240, 120, nullptr, nullptr, instance, nullptr);
  CreateWindowExW(0, L"BUTTON", L"OK", WS_CHILD | WS_VISIBLE, 80, 40, 75, 23, window, nullptr, instance, nullptr);
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) DispatchMessageW(&message);
  return 0;
}
