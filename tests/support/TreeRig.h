#pragma once

// The second rung: the simulated window tree on the virtual clock, holding whatever windows a
// test builds into it (or the simulated client of the rung above builds).

#include <memory>
#include <utility>

#include "support/TimeRig.h"
#include "wintree/WindowTree.h"

namespace torvin::testing {

struct TreeRig : TimeRig {
  explicit TreeRig(std::unique_ptr<Clock> virtualClock = MakeVirtualClock()) : TimeRig(std::move(virtualClock)) {}

  sim::WindowTree tree{loop};
};

}  // namespace torvin::testing
