// Loops of the system's own that the program does not run (a message box, a pop-up menu, a window
// moved by the mouse) stop none of the program's events, and a program that ends while one is open
// ends that loop too.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>

#include "core/winsys/EventLoop.h"
#include "platform/win32/WindowsApi.h"
#include "win32/SystemThread.h"

namespace torvin {
namespace {

// A plain top-level window of this thread, shown, for the box, the menu and the move to belong to.
class Owner {
 public:
  Owner() {
    WNDCLASSW cls{};
    cls.lpfnWndProc = &DefWindowProcW;
    cls.hInstance = GetModuleHandleW(nullptr);
    cls.lpszClassName = L"Torvin Test Owner";
    RegisterClassW(&cls);
    window_ = CreateWindowExW(0, cls.lpszClassName, L"Owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 40, 40, 240, 160,
                              nullptr, nullptr, cls.hInstance, nullptr);
  }
  ~Owner() { DestroyWindow(window_); }
  HWND window() const { return window_; }

 private:
  HWND window_ = nullptr;
};

HWND PopupOfThisProcess() {
  for (HWND w = FindWindowExW(nullptr, nullptr, L"#32768", nullptr); w;
       w = FindWindowExW(nullptr, w, L"#32768", nullptr)) {
    DWORD process = 0;
    GetWindowThreadProcessId(w, &process);
    if (IsWindowVisible(w) && process == GetCurrentProcessId()) return w;
  }
  return nullptr;
}

// How one kind of other loop is opened (on the calling handler's stack, returning when it is over)
// and how the operator ends it: by messages only, so that another thread may end it as well.
struct OtherLoopKind {
  const char* name;
  std::function<void(HWND)> open;
  std::function<void(HWND)> end;
};

const OtherLoopKind kKinds[] = {
    {"message box", [](HWND owner) { MessageBoxW(owner, L"Left open", L"ERROR", MB_OK); },
     [](HWND) {
       if (const HWND box = FindWindowW(L"#32770", L"ERROR")) PostMessageW(box, WM_COMMAND, IDOK, 0);
     }},
    {"pop-up menu",
     [](HWND owner) {
       HMENU menu = CreatePopupMenu();
       AppendMenuW(menu, MF_STRING, 100, L"Pause Pending Mails");
       AppendMenuW(menu, MF_STRING, 101, L"Exit");
       SetForegroundWindow(owner);
       TrackPopupMenuEx(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON, 80, 80, owner, nullptr);
       DestroyMenu(menu);
     },
     [](HWND) {
       if (const HWND popup = PopupOfThisProcess()) {
         PostMessageW(popup, WM_KEYDOWN, VK_ESCAPE, 0);
         PostMessageW(popup, WM_KEYUP, VK_ESCAPE, 0);
       }
     }},
    {"window moved by its title", [](HWND owner) { SendMessageW(owner, WM_SYSCOMMAND, SC_MOVE | HTCAPTION, 0); },
     [](HWND owner) { PostMessageW(owner, WM_LBUTTONUP, 0, MAKELPARAM(10, 10)); }},
};

// Ends the other loop from another thread if the program's events did not: the test then fails
// instead of hanging.
class Watchdog {
 public:
  Watchdog(const OtherLoopKind& kind, HWND owner, std::atomic<bool>& returned)
      : thread_([&kind, owner, &returned, this] {
          const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(8);
          while (!returned && !stop_) {
            if (std::chrono::steady_clock::now() >= until) kind.end(owner);
            Sleep(50);
          }
        }) {}
  ~Watchdog() {
    stop_ = true;
    thread_.Join();
  }

 private:
  std::atomic<bool> stop_{false};
  SystemThread thread_;
};

TEST(OtherLoops, TimersAndPostedEventsGoOnWhileOneIsOpen) {
  for (const OtherLoopKind& kind : kKinds) {
    SCOPED_TRACE(kind.name);
    std::unique_ptr<Clock> clock = MakeRealClock();
    EventLoop loop(*clock);
    Owner owner;
    std::atomic<bool> returned{false};
    bool open = false;
    int ticks = 0;
    int ticksAtOpen = 0;
    int ticksWhileOpen = 0;
    bool endedFromInside = false;
    // The chat output's timer; once it has ticked eight times inside the other loop, the operator
    // ends that loop through a posted event of the program, which runs inside it too.
    TimerHandle chat = loop.AddTimer(50, [&] {
      ++ticks;
      if (open && !endedFromInside && ticks - ticksAtOpen >= 8) {
        endedFromInside = true;
        loop.Post([&] { kind.end(owner.window()); });
      }
    });
    chat.SetEnabled(true);
    Watchdog watchdog(kind, owner.window(), returned);
    loop.Post([&] {
      ticksAtOpen = ticks;
      open = true;
      kind.open(owner.window());
      open = false;
      ticksWhileOpen = ticks - ticksAtOpen;
      returned = true;
    });
    loop.WaitFor([&] { return returned.load(); }, Seconds(15));
    EXPECT_TRUE(returned);
    EXPECT_TRUE(endedFromInside);
    EXPECT_GE(ticksWhileOpen, 8);
  }
}

TEST(OtherLoops, TheProgramEndingWhileOneIsOpenEndsIt) {
  for (const OtherLoopKind& kind : kKinds) {
    SCOPED_TRACE(kind.name);
    std::unique_ptr<Clock> clock = MakeRealClock();
    EventLoop loop(*clock);
    Owner owner;
    std::atomic<bool> returned{false};
    bool wentOnPastAWait = false;
    Watchdog watchdog(kind, owner.window(), returned);
    loop.Post([&] {
      // The main window is closed while the operator has the box, menu or move open.
      loop.PostAt(loop.Now() + Millis(300), [&] { loop.Quit(); });
      kind.open(owner.window());
      returned = true;
      loop.Pause(1);
      wentOnPastAWait = true;
    });
    const auto start = std::chrono::steady_clock::now();
    loop.Run();
    EXPECT_TRUE(returned);
    EXPECT_FALSE(wentOnPastAWait);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    // What the ending left in the queue for loops that end on WM_QUIT is not for the next test.
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    }
  }
}

}  // namespace
}  // namespace torvin
