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
  ServerContext& ctx_;
  // The offer lines of a start that is still announcing them; a stop withdraws those not yet said.
  std::vector<std::string> offer_;
};

}  // namespace torvin
