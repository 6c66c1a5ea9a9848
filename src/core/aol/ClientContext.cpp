#include "core/aol/ClientContext.h"

#include "core/aol/WindowMap.h"

namespace torvin {

ClientContext::ClientContext(WindowSystem& ws, EventLoop& loop, MainWindowLink& window, const Timeouts& timeouts,
                             Log& log)
    : ws_(ws), loop_(loop), window_(window), timeouts_(timeouts), log_(log), waiter_(loop, window, log) {
  // Every wait on a client that was there ends once it is gone, except the restart's own, which
  // wait for it to come back.
  waiter_.clientGone = [this] { return !restarting_ && aolwin::Frame(ws_) == 0; };
}

Hwnd ClientContext::Child(Hwnd parent, std::string_view cls, std::optional<std::string_view> title) {
  return aolwin::Child(ws_, parent, cls, title);
}

}  // namespace torvin
