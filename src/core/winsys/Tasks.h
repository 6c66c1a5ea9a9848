#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/util/Time.h"
#include "core/winsys/Fiber.h"

namespace torvin {

// What a stop of the other handlers and a settling stretch mark on one running handler.
struct HandlerMarks {
  bool stopped = false;
  int settling = 0;
  bool MustEnd() const { return stopped && settling == 0; }
};

// The handlers that run on fibers of their own: each is suspended in a wait until the loop resumes
// it, at its next pass or once its wake-up time has come. One runs at a time; one that opened
// another loop stays below those that run inside it.
class Tasks {
 public:
  // `resume` runs a task's fiber until it waits or ends; the loop brackets it as it likes.
  explicit Tasks(std::function<void(Fiber& fiber)> resume) : resume_(std::move(resume)) {}

  // Runs `handler` on a new fiber until it first waits or ends. What it throws, other than the
  // loop's ending, is thrown again here or wherever it is resumed when it ends.
  void Start(std::function<void()> handler);
  // Goes on with the tasks suspended before this call that are ready at `now`, oldest first,
  // until `quitting` holds; true if any ran.
  bool ResumeReady(Micros now, const bool& quitting);
  // From inside a task: gives way until the loop resumes it (at its next pass, or at `wakeAt`).
  // Gives the task's marks as they are once it goes on.
  const HandlerMarks& Park(bool eachPass, Micros wakeAt);
  // Resumes every task in turn until none is left: for a loop that is quitting, whose waits then
  // unwind their handlers.
  void Cancel();

  // Whether a task runs now.
  bool Running() const { return current_ != nullptr; }
  // The marks of the task running now; null when none runs.
  HandlerMarks* CurrentMarks() { return current_ ? &current_->marks : nullptr; }
  // The earliest wake-up time of a suspended task, if any.
  std::optional<Micros> EarliestWake() const;
  // Marks every task but the running one stopped; each comes round at the next pass to end.
  void StopAllButCurrent();
  // Whether a stopped task is inside a settling stretch.
  bool AnyStoppedSettling() const;

 private:
  struct Task {
    HandlerMarks marks;
    std::unique_ptr<Fiber> fiber;
    // Running now, or below one that runs now (it opened another loop, which runs this one's events).
    bool onStack = false;
    // It goes on at every pass of the loop (a wait for a condition, a pump), or once `wakeAt` has come.
    bool eachPass = false;
    Micros wakeAt = 0;
    std::exception_ptr error;
  };
  void Run(Task* task);

  std::function<void(Fiber& fiber)> resume_;
  // Suspended tasks, oldest first, and the one running now, if any.
  std::vector<std::unique_ptr<Task>> tasks_;
  Task* current_ = nullptr;
};

}  // namespace torvin
