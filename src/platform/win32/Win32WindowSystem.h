#pragma once

#include <cstdint>
#include <functional>
#include <map>

#include "core/util/Time.h"
#include "core/winsys/WindowSystem.h"
#include "platform/win32/UniqueHandle.h"

namespace torvin::win32 {

// WindowSystem on user32 and kernel32, for windows of any program on the desktop.
//
// Texts cross with the W functions: UTF-8 inside, UTF-16 at the call, and the system converts
// for a program whose windows are ANSI (the client's Windows-1252). Sent messages go through
// SendMessageTimeoutW with SMTO_ABORTIFHUNG: a send waits at most `sendTimeout`, and none waits at
// all once the window's program has stopped handling messages for 5 s; such a send gives 0.
// Window, menu and process handles are 32-bit values, as the client's own are.
class Win32WindowSystem final : public WindowSystem {
 public:
  explicit Win32WindowSystem(Micros sendTimeout);

  // Told of the first send that timed out after one that was answered (so once for each stretch
  // of silence of the client): the window and the message.
  std::function<void(Hwnd window, std::uint32_t msg)> onSendTimedOut;

  Hwnd FindWindow(std::string_view cls, std::optional<std::string_view> title) override;
  Hwnd FindChild(Hwnd parent, Hwnd after, std::string_view cls, std::optional<std::string_view> title) override;
  Hwnd FirstChild(Hwnd window) override;
  Hwnd NextSibling(Hwnd window) override;
  std::string ClassName(Hwnd window, int bufferChars) override;
  std::string Caption(Hwnd window) override;
  std::intptr_t SendMessage(Hwnd window, std::uint32_t msg, std::intptr_t wParam, std::intptr_t lParam) override;
  std::intptr_t SendTextMessage(Hwnd window, std::uint32_t msg, std::intptr_t wParam, std::string_view text) override;
  std::string SendReadTextMessage(Hwnd window, std::uint32_t msg, std::intptr_t wParam, int bufferChars) override;
  bool PostMessage(Hwnd window, std::uint32_t msg, std::intptr_t wParam, std::intptr_t lParam) override;
  void SetWindowPos(Hwnd window, std::intptr_t insertAfter, int x, int y, int cx, int cy, std::uint32_t flags) override;
  void ShowWindow(Hwnd window, int command) override;
  bool IsWindowVisible(Hwnd window) override;
  bool Answers(Hwnd window) override;
  Point GetCursorPos() override;
  void SetCursorPos(int x, int y) override;
  Hmenu GetMenu(Hwnd window) override;
  Hmenu GetSubMenu(Hmenu menu, int position) override;
  int GetMenuItemID(Hmenu menu, int position) override;
  void ReleaseCapture() override;
  std::uint32_t WindowProcessId(Hwnd window) override;
  ProcessHandle OpenProcess(std::uint32_t processId) override;
  std::optional<std::vector<std::uint8_t>> ReadProcessMemory(ProcessHandle process, std::uint32_t address,
                                                             std::size_t size) override;
  void CloseProcess(ProcessHandle process) override;
  std::string WindowsDirectory() override;
  std::string ProfileString(std::string_view section, std::string_view key, std::string_view file,
                            int bufferChars) override;
  bool FileExists(std::string_view path) override;
  void StartProgram(std::string_view path) override;
  void Activate(std::string_view title) override;
  Point ScreenSizeTwips() override;
  int PixelsPerInch() override;

 private:
  // SendMessageTimeoutW with the bound; 0 when the window is gone or did not answer in time.
  std::intptr_t Send(Hwnd window, std::uint32_t msg, std::uintptr_t wParam, std::intptr_t lParam);

  unsigned sendTimeoutMs_;
  bool silent_ = false;  // the last send timed out
  // Processes opened for reading, by the number handed out for them; closed when closed or at the end.
  std::map<ProcessHandle, UniqueHandle> processes_;
  ProcessHandle nextProcess_ = 1;
};

}  // namespace torvin::win32
