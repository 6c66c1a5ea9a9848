#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/winsys/World.h"

namespace torvin {

// The worlds an event loop lets act, and when the next of them is due. That moment is asked at
// every call into another program, so it is worked out again only once a world has changed
// (World::Changed); in between, QuietThrough says up to when no world acts, without asking.
class Worlds {
 public:
  Worlds() = default;
  // The worlds still here stop telling these worlds of their changes.
  ~Worlds();
  Worlds(const Worlds&) = delete;
  Worlds& operator=(const Worlds&) = delete;

  // `world` acts from now on; not owned, it must stay until removed or until these worlds go.
  void Add(World* world);
  void Remove(World* world);

  // The earliest moment any world is due, if any.
  std::optional<Micros> NextDue() const {
    if (dueKnown_ && changes_.count == dueAtChanges_) return due_;
    return Ask();
  }
  // The last moment before any world is due as NextDue last worked it out (the latest there is
  // when none is), or the earliest there is once a world has changed since: then one may be due
  // now, and NextDue must be asked.
  Micros QuietThrough() const { return changes_.quietThrough; }

  // Every world acts on what is due at `now`: the worlds as they are when the moment comes, so
  // that one added or removed by another's action neither acts nor is skipped this time.
  void RunDue(Micros now);

 private:
  std::optional<Micros> Ask() const;
  void Forget();

  std::vector<World*> worlds_;
  // Counted by each world as it changes, and read at every call into another program.
  mutable WorldChanges changes_;
  // NextDue's last answer, good while the worlds' changes still number dueAtChanges_.
  mutable bool dueKnown_ = false;
  mutable std::uint64_t dueAtChanges_ = 0;
  mutable std::optional<Micros> due_;
};

}  // namespace torvin
