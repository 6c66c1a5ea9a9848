#pragma once

#include "control/ServerContext.h"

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
};

}  // namespace torvin
