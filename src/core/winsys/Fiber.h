#pragma once

#include <functional>
#include <memory>

namespace torvin {

// A stack of its own on which one handler can wait while other handlers run and finish. The event
// loop runs a handler on a fiber when it starts inside another handler's wait, so that neither
// wait has to end before the other can: the outer handler may go on as soon as its own wait is
// over. Only the event loop uses fibers. The platform provides them.
// See docs/adr/0001-fibers-instead-of-stacked-waits.md.
class Fiber {
 public:
  virtual ~Fiber() = default;

  // Runs the body from where it last suspended until it suspends again or returns. Called from
  // outside the fiber. The body must not let an exception escape.
  virtual void Resume() = 0;
  // Called from inside the body: control goes back to the caller of Resume.
  virtual void Suspend() = 0;
  // True once the body has returned.
  virtual bool Done() const = 0;
};

// A new fiber that will run `body` at its first Resume. A fiber destroyed before its body has
// returned is dropped with its stack; nothing on that stack is unwound.
std::unique_ptr<Fiber> MakeFiber(std::function<void()> body);

}  // namespace torvin
