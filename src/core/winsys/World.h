#pragma once

#include <cstdint>
#include <limits>
#include <optional>

#include "core/util/Time.h"

namespace torvin {

// What an event loop's Worlds keep of the changes of all of them: how many there were, and the
// last moment before any world is due as it was last worked out (the earliest there is once a
// world has changed since, as one may be due now). Each world updates it as it changes.
struct WorldChanges {
  std::uint64_t count = 0;
  Micros quietThrough = std::numeric_limits<Micros>::min();
};

// Something that lives beside the program and acts as time passes, whether or not the program
// pumps its events: the simulated client, its chatters, a scenario's actors. The event loop lets
// every world act, in time order, whenever time moves.
class World {
 public:
  virtual ~World() = default;

  // The earliest time at which this world has something to do, if any.
  virtual std::optional<Micros> NextDue() const = 0;

  // Does everything due at or before `now`, in time order.
  virtual void RunDue(Micros now) = 0;

  // How many times what this world has to do has changed. NextDue gives the same answer for as
  // long as this count stays the same, so the loop asks again only after it moved.
  std::uint64_t Changes() const { return changes_; }

 protected:
  // Every change to what the world has to do (an action taken on, actions run) calls this.
  void Changed() {
    ++changes_;
    if (loopChanges_ != nullptr) {
      ++loopChanges_->count;
      loopChanges_->quietThrough = std::numeric_limits<Micros>::min();
    }
  }

 private:
  // The worlds of the event loop that lets this world act keep the changes of all of them in one
  // place, which the loop reads at every call into another program.
  friend class Worlds;
  std::uint64_t changes_ = 0;
  WorldChanges* loopChanges_ = nullptr;
};

}  // namespace torvin
