#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/aol/MainWindowLink.h"
#include "core/aol/Timeouts.h"
#include "core/aol/Waiter.h"
#include "core/winsys/EventLoop.h"
#include "core/winsys/Log.h"
#include "core/winsys/WindowSystem.h"

namespace torvin {

// What every part of the client's automation works with: the window system the client is driven
// through, the event loop, the main window's status line and chat decoration, the limits of every
// wait, the log and the Waiter; the waits they share; and the client's life (whether its program
// answers). Windows are found afresh each time; failures are results: 0, false or empty text.
// Every wait is bounded by `timeouts()`; when one runs out the operation says so in the status line
// and the log (with what it last saw, through the Waiter) and returns its failure result.
class ClientContext {
 public:
  ClientContext(WindowSystem& ws, EventLoop& loop, MainWindowLink& window, const Timeouts& timeouts, Log& log);
  ClientContext(const ClientContext&) = delete;
  ClientContext& operator=(const ClientContext&) = delete;

  WindowSystem& ws() { return ws_; }
  EventLoop& loop() { return loop_; }
  MainWindowLink& window() { return window_; }
  const Timeouts& timeouts() const { return timeouts_; }
  Log& log() { return log_; }
  // The waits of the client's automation and of those who drive it. Every wait on a client that
  // was there ends once it is gone, except while a RestartUnderway lives.
  Waiter& waiter() { return waiter_; }

  // While one lives the client's absence is expected: the restart closes the client and waits for
  // it to come back.
  class RestartUnderway {
   public:
    explicit RestartUnderway(ClientContext& context) : context_(context) { context_.restarting_ = true; }
    ~RestartUnderway() { context_.restarting_ = false; }
    RestartUnderway(const RestartUnderway&) = delete;
    RestartUnderway& operator=(const RestartUnderway&) = delete;

   private:
    ClientContext& context_;
  };

  // Repeats `pass` until it gives true. Gives false when `limit` has passed first (reporting
  // `what` and lastSeen()) or when the loop is quitting (quietly). Pumping, when wanted, is the
  // pass's own business; a pass that does not pump is charged kLookCost so that time always moves.
  bool Repeat(std::string_view what, Micros limit, const std::function<bool()>& pass,
              const std::function<std::string()>& lastSeen, bool pumps = true);
  // Repeats `look` (pumping events before each try when `pump`) until it gives a window or
  // `limit` passes. On timeout reports `what` and gives 0.
  Hwnd WaitForWindow(const char* what, Micros limit, const std::function<Hwnd()>& look, bool pump = true);
  // A short description of a window for the log: its class and caption, or "no window".
  std::string Describe(Hwnd window);

  // Whether the client's program runs and handles its messages now.
  bool Answers();
  // Waits for the client to handle its messages again, looking a few times a second; true once it
  // does, false when it is gone or `limit` has passed. Tells the operator meanwhile.
  bool AwaitAnswer(Micros limit);

 private:
  // The cost charged to one look of a wait that does not pump events.
  static constexpr Micros kLookCost = 100;

  WindowSystem& ws_;
  EventLoop& loop_;
  MainWindowLink& window_;
  const Timeouts& timeouts_;
  Log& log_;
  Waiter waiter_;
  bool restarting_ = false;
};

}  // namespace torvin
