// An always-on-top window of this program beside another program's window that the operator
// brings to the foreground: the always-on-top window comes back above it, without taking the
// focus, unless the program has taken it out of the always-on-top band.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <iostream>

#include "contract/Scene.h"
#include "platform/win32/Handles.h"
#include "win32/UserStage.h"
#include "win32/driver/Pictures.h"
#include "win32/ui/KeepOnTop.h"

namespace torvin::contract {
namespace {

// Handles this thread's messages for `ms`, as a program's loop does.
void HandleMessagesFor(int ms) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  while (std::chrono::steady_clock::now() < until) {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
    Sleep(10);
  }
}

// A captioned always-on-top window painted black inside, and its inside as a child window, whose
// place on screen is what is looked at (a caption's colour changes with activation).
struct BlackWindow {
  BlackWindow() {
    WNDCLASSW klass{};
    klass.lpfnWndProc = &DefWindowProcW;
    klass.hInstance = GetModuleHandleW(nullptr);
    klass.hbrBackground = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
    klass.lpszClassName = L"TorvinTestBlack";
    RegisterClassW(&klass);
    frame = CreateWindowExW(WS_EX_TOPMOST, klass.lpszClassName, L"On Top", WS_OVERLAPPED | WS_CAPTION | WS_VISIBLE, 100,
                            100, 240, 180, nullptr, nullptr, klass.hInstance, nullptr);
    inside = CreateWindowExW(0, klass.lpszClassName, L"", WS_CHILD | WS_VISIBLE, 0, 0, 200, 120, frame, nullptr,
                             klass.hInstance, nullptr);
  }
  ~BlackWindow() { DestroyWindow(frame); }
  HWND frame = nullptr;
  HWND inside = nullptr;
};

TEST(KeepOnTop, AnotherProgramsWindowBroughtForwardWasDrawnAboveTheAlwaysOnTopWindow) {
  ASSERT_TRUE(TheUserStage().Reset());
  const HWND other = win32::ToHwnd(TheUserStage().ws().FindWindow(kFrameClass, kFrameCaption));
  ASSERT_NE(other, nullptr);
  BlackWindow onTop;
  HandleMessagesFor(300);
  const std::uint64_t alone = win32::driver::ScreenDigest(onTop.inside);
  const auto bringForward = [&] {
    SetWindowPos(other, HWND_TOP, 60, 60, 320, 300, 0);
    SetForegroundWindow(other);
  };

  // Nothing keeping it on top: what the system draws (under Wine the other window covers it).
  bringForward();
  HandleMessagesFor(500);
  std::cout << "[ MEASURED ] without a keeper, another program's window brought forward is drawn "
            << (win32::driver::ScreenDigest(onTop.inside) == alone ? "under" : "above") << " an always-on-top window\n";

  {
    win32::ui::KeepOnTop keeper(onTop.frame);
    bringForward();
    HandleMessagesFor(800);
    EXPECT_EQ(win32::driver::ScreenDigest(onTop.inside), alone);
    EXPECT_EQ(GetForegroundWindow(), other);  // the focus stays where the operator put it

    // Taken out of the band (a dialog of the program's own is about to show): left under.
    SetWindowPos(onTop.frame, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    bringForward();
    HandleMessagesFor(800);
    EXPECT_NE(win32::driver::ScreenDigest(onTop.inside), alone);
    EXPECT_EQ(GetWindowLongPtrW(onTop.frame, GWL_EXSTYLE) & WS_EX_TOPMOST, 0);
  }
  SetWindowPos(other, nullptr, 20, 20, 320, 300, SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace
}  // namespace torvin::contract
