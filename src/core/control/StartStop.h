#pragma once

#include <string>
#include <vector>

#include "core/control/ServerContext.h"

namespace torvin {

// The `Start` button: switches serving on ("&start" pressed) and off ("&stop" pressed). Its
// caption is the server's on/off state for the whole program.
class StartStop {
 public:
  explicit StartStop(ServerContext& ctx) : ctx_(ctx) {}

  void Click();
  void StartSequence();
  void StopSequence();

 private:
  // Whether the start numbered `start` is still the latest click: a stop, or a later start, ends it.
  bool Latest(int start) const { return clicks_ == start; }

  ServerContext& ctx_;
  // The offer lines of a start that is still announcing them; a stop withdraws those not yet said.
  std::vector<std::string> offer_;
  // Every start and every stop counts a click; a start goes on only while no click came after it.
  int clicks_ = 0;
  // A start is at work on the client's windows: only one works there at a time.
  bool onClientWindows_ = false;
};

}  // namespace torvin
