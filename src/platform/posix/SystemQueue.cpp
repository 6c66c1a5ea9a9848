#include "core/winsys/SystemQueue.h"

#include <chrono>
#include <thread>

namespace torvin {

namespace {

// Here the program has no events of the system to handle: waiting is sleeping.
class QuietQueue final : public SystemQueue {
 public:
  void Pump() override {}
  bool Wait(Micros wall) override {
    if (wall > 0) std::this_thread::sleep_for(std::chrono::microseconds(wall));
    return false;
  }
  // Nothing else pumps here.
  void DriveInsideOtherLoops(std::function<void()>) override {}
  void SetHandlerRunning(bool) override {}
  void EndOtherLoops() override {}
};

}  // namespace

std::unique_ptr<SystemQueue> MakeSystemQueue() { return std::make_unique<QuietQueue>(); }

}  // namespace torvin
