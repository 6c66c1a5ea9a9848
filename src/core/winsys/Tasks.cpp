#include "core/winsys/Tasks.h"

#include <algorithm>

#include "core/winsys/EventLoop.h"

namespace torvin {

void Tasks::Start(std::function<void()> handler) {
  auto task = std::make_unique<Task>();
  Task* raw = task.get();
  task->fiber = MakeFiber([raw, handler = std::move(handler)] {
    try {
      handler();
    } catch (const LoopEnded&) {
      // Ended by Quit() or a stop inside one of its waits.
    } catch (...) {
      raw->error = std::current_exception();
    }
  });
  tasks_.push_back(std::move(task));
  Run(raw);
}

void Tasks::Run(Task* task) {
  // A task may run from inside another that opened another loop: that one is current again after.
  Task* const below = current_;
  current_ = task;
  task->onStack = true;
  resume_(*task->fiber);
  task->onStack = false;
  current_ = below;
  if (!task->fiber->Done()) return;
  std::exception_ptr error = task->error;
  std::erase_if(tasks_, [task](const std::unique_ptr<Task>& t) { return t.get() == task; });
  if (error) std::rethrow_exception(error);
}

bool Tasks::ResumeReady(Micros now, const bool& quitting) {
  if (tasks_.empty()) return false;
  // The tasks suspended before this pass; a task started during it has just run.
  std::vector<Task*> waiting;
  waiting.reserve(tasks_.size());
  for (const auto& task : tasks_) waiting.push_back(task.get());
  bool ran = false;
  for (Task* task : waiting) {
    if (quitting) break;
    const bool stillThere =
        std::any_of(tasks_.begin(), tasks_.end(), [task](const auto& t) { return t.get() == task; });
    if (!stillThere || task->onStack || !(task->eachPass || task->wakeAt <= now)) continue;
    Run(task);
    ran = true;
  }
  return ran;
}

const HandlerMarks& Tasks::Park(bool eachPass, Micros wakeAt) {
  Task* task = current_;
  task->eachPass = eachPass;
  task->wakeAt = wakeAt;
  task->fiber->Suspend();
  return task->marks;
}

void Tasks::Cancel() {
  while (!tasks_.empty()) Run(tasks_.front().get());
}

std::optional<Micros> Tasks::EarliestWake() const {
  std::optional<Micros> earliest;
  for (const auto& task : tasks_) {
    if (!earliest || task->wakeAt < *earliest) earliest = task->wakeAt;
  }
  return earliest;
}

void Tasks::StopAllButCurrent() {
  for (const auto& task : tasks_) {
    if (task.get() == current_) continue;
    task->marks.stopped = true;
    // A task asleep in a long wait comes round at the next pass to end.
    task->eachPass = true;
  }
}

bool Tasks::AnyStoppedSettling() const {
  return std::any_of(tasks_.begin(), tasks_.end(),
                     [](const auto& task) { return task->marks.stopped && task->marks.settling > 0; });
}

}  // namespace torvin
