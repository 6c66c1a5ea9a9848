#pragma once

#include <optional>

#include "util/Time.h"

namespace torvin {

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
};

}  // namespace torvin
