#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <queue>
#include <vector>

#include "core/winsys/World.h"

namespace torvin {

// A world made of actions at given times. Actions due at the same time run in the order they
// were scheduled. An action may schedule further actions, also for the current time.
class Scheduler final : public World {
 public:
  void At(Micros when, std::function<void()> action);

  std::optional<Micros> NextDue() const override;
  void RunDue(Micros now) override;

  bool Empty() const { return queue_.empty(); }

  // Nothing runs before `until`: what falls due meanwhile runs then, in its order, as the work of
  // a program that has stopped handling its messages does once it goes on.
  void HoldUntil(Micros until);

 private:
  struct Entry {
    Micros when;
    std::uint64_t seq;
    std::function<void()> action;
  };
  struct Later {
    bool operator()(const Entry& a, const Entry& b) const { return a.when != b.when ? a.when > b.when : a.seq > b.seq; }
  };
  std::priority_queue<Entry, std::vector<Entry>, Later> queue_;
  std::uint64_t nextSeq_ = 0;
  Micros heldUntil_ = 0;
};

}  // namespace torvin
