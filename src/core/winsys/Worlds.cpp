#include "core/winsys/Worlds.h"

#include <algorithm>
#include <array>
#include <limits>

namespace torvin {

Worlds::~Worlds() {
  for (World* world : worlds_) world->loopChanges_ = nullptr;
}

void Worlds::Add(World* world) {
  worlds_.push_back(world);
  world->loopChanges_ = &changes_;
  Forget();
}

void Worlds::Remove(World* world) {
  const auto gone = std::remove(worlds_.begin(), worlds_.end(), world);
  if (gone != worlds_.end()) world->loopChanges_ = nullptr;
  worlds_.erase(gone, worlds_.end());
  Forget();
}

void Worlds::Forget() {
  dueKnown_ = false;
  changes_.quietThrough = std::numeric_limits<Micros>::min();
}

std::optional<Micros> Worlds::Ask() const {
  std::optional<Micros> next;
  for (const World* world : worlds_) {
    const std::optional<Micros> due = world->NextDue();
    if (due && (!next || *due < *next)) next = due;
  }
  dueKnown_ = true;
  dueAtChanges_ = changes_.count;
  due_ = next;
  changes_.quietThrough = next ? *next - 1 : std::numeric_limits<Micros>::max();
  return next;
}

void Worlds::RunDue(Micros now) {
  // Kept on the stack for the usual few.
  constexpr std::size_t kUsualWorlds = 8;
  if (worlds_.size() > kUsualWorlds) {
    for (World* world : std::vector<World*>(worlds_)) world->RunDue(now);
    return;
  }
  std::array<World*, kUsualWorlds> acting{};
  const std::size_t count = worlds_.size();
  std::copy(worlds_.begin(), worlds_.end(), acting.begin());
  for (std::size_t i = 0; i < count; ++i) acting[i]->RunDue(now);
}

}  // namespace torvin
