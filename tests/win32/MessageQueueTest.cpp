// The event loop on the thread's message queue: a wait sleeps until the next timer or message
// and wakes for a message at once; waits that do not pump dispatch nothing; only the loop's own
// stack dispatches, never a handler waiting on a fiber.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "core/winsys/EventLoop.h"
#include "platform/win32/ThreadFiber.h"
#include "platform/win32/WindowsApi.h"
#include "win32/SystemThread.h"

namespace torvin {
namespace {

constexpr UINT kPing = WM_APP + 7;

using win32::CurrentFiber;
using win32::ThreadIsAFiber;

// A window of this thread that counts the messages it is handed and, on each, posts a handler to
// the loop as a window procedure of the program's own would.
class Sink {
 public:
  explicit Sink(EventLoop& loop) : loop_(loop) {
    WNDCLASSW cls{};
    cls.lpfnWndProc = &Sink::Proc;
    cls.hInstance = GetModuleHandleW(nullptr);
    cls.lpszClassName = L"Torvin Test Sink";
    RegisterClassW(&cls);
    window_ = CreateWindowExW(0, cls.lpszClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, cls.hInstance, nullptr);
    SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  }
  ~Sink() { DestroyWindow(window_); }

  HWND window() const { return window_; }
  int handled = 0;
  int handlersRun = 0;
  std::vector<void*> fibers;  // the fiber each message was dispatched on

 private:
  static LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* sink = reinterpret_cast<Sink*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (message != kPing || !sink) return DefWindowProcW(window, message, wParam, lParam);
    ++sink->handled;
    if (ThreadIsAFiber()) sink->fibers.push_back(CurrentFiber());
    sink->loop_.Post([sink] { ++sink->handlersRun; });
    return 0;
  }

  EventLoop& loop_;
  HWND window_ = nullptr;
};

using Wall = std::chrono::steady_clock;

double MillisSince(Wall::time_point start) {
  return std::chrono::duration<double, std::milli>(Wall::now() - start).count();
}

double CpuMillis() {
  FILETIME created, exited, kernel, user;
  GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user);
  const auto ticks = [](const FILETIME& t) {
    return (static_cast<unsigned long long>(t.dwHighDateTime) << 32) | t.dwLowDateTime;
  };
  return static_cast<double>(ticks(kernel) + ticks(user)) / 10000.0;
}

class MessageQueueTest : public ::testing::Test {
 protected:
  std::unique_ptr<Clock> clock = MakeRealClock();
  EventLoop loop{*clock};
  Sink sink{loop};
};

TEST_F(MessageQueueTest, AWaitWakesForAMessageFromAnotherThreadAtOnce) {
  const HWND target = sink.window();
  SystemThread sender([target] {
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    PostMessageW(target, kPing, 0, 0);
  });
  const auto start = Wall::now();
  const bool ran = loop.WaitFor([&] { return sink.handlersRun > 0; }, Seconds(5));
  sender.Join();
  EXPECT_TRUE(ran);
  EXPECT_EQ(sink.handled, 1);
  EXPECT_GE(MillisSince(start), 150);
  EXPECT_LT(MillisSince(start), 1000);  // woken by the message, not by the end of the wait
}

TEST_F(MessageQueueTest, AnIdleLoopSleepsBetweenItsTimers) {
  int ticks = 0;
  TimerHandle chat = loop.AddTimer(530, [&] { ++ticks; });
  TimerHandle lists = loop.AddTimer(1000, [&] { ++ticks; });
  chat.SetEnabled(true);
  lists.SetEnabled(true);
  const double cpuBefore = CpuMillis();
  const auto start = Wall::now();
  loop.WaitUntil(loop.Now() + Seconds(3));
  const double cpu = CpuMillis() - cpuBefore;
  EXPECT_GE(ticks, 7);
  EXPECT_LT(cpu, 0.01 * MillisSince(start));  // below 1 % of a core
}

TEST_F(MessageQueueTest, WaitsThatDoNotPumpDispatchNothing) {
  PostMessageW(sink.window(), kPing, 0, 0);
  loop.Spend(Millis(20));
  EXPECT_EQ(sink.handled, 0);
  loop.PumpEvents();
  EXPECT_EQ(sink.handled, 1);
  EXPECT_EQ(sink.handlersRun, 1);
}

TEST_F(MessageQueueTest, OnlyTheLoopsOwnStackDispatchesMessages) {
  // The thread is a fiber from the start, so that every dispatch can say where it ran.
  void* root = ThreadIsAFiber() ? CurrentFiber() : ConvertThreadToFiber(nullptr);
  const HWND target = sink.window();
  std::atomic<bool> sending{true};
  SystemThread sender([&] {
    while (sending) {
      PostMessageW(target, kPing, 0, 0);
      std::this_thread::sleep_for(std::chrono::milliseconds(15));
    }
  });
  // A handler on the loop's stack waits; a timer's handler starts inside that wait, on a fiber,
  // and waits in its turn, holding the other handlers off.
  bool fiberWaited = false;
  TimerHandle timer = loop.AddTimer(50, [&] {
    timer.SetEnabled(false);
    EventLoop::Hold hold(loop);
    loop.Pause(0.4);
    fiberWaited = true;
  });
  loop.Post([&] {
    timer.SetEnabled(true);
    loop.WaitFor([&] { return fiberWaited; }, Seconds(5));
  });
  loop.WaitFor([&] { return fiberWaited; }, Seconds(5));
  loop.WaitUntil(loop.Now() + Millis(100));
  sending = false;
  sender.Join();
  EXPECT_TRUE(fiberWaited);
  ASSERT_GT(sink.handled, 0);
  for (void* fiber : sink.fibers) EXPECT_EQ(fiber, root);
}

}  // namespace
}  // namespace torvin
