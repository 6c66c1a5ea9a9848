#pragma once

#include <cstddef>
#include <cstdlib>
#include <vector>

namespace torvin::posix {

// Handlers call into the simulated client and the window finders; a generous stack costs
// nothing until it is touched.
constexpr std::size_t kFiberStackBytes = 1024 * 1024;

// Stacks of finished fibers kept for the next ones, so that a busy loop does not map and unmap a
// stack for every handler it runs on a fiber.
class FiberStacks {
 public:
  FiberStacks() = default;
  FiberStacks(const FiberStacks&) = delete;
  FiberStacks& operator=(const FiberStacks&) = delete;
  ~FiberStacks() {
    for (void* stack : spare_) std::free(stack);
  }
  void* Take() {
    if (spare_.empty()) return std::malloc(kFiberStackBytes);
    void* stack = spare_.back();
    spare_.pop_back();
    return stack;
  }
  void Give(void* stack) {
    if (spare_.size() < kSpare) {
      spare_.push_back(stack);
    } else {
      std::free(stack);
    }
  }

 private:
  static constexpr std::size_t kSpare = 8;
  std::vector<void*> spare_;
};

// The thread's own pool.
inline FiberStacks& ThreadFiberStacks() {
  thread_local FiberStacks stacks;
  return stacks;
}

}  // namespace torvin::posix
