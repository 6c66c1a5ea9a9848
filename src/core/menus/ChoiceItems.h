#pragma once

#include "core/control/ServerContext.h"

namespace torvin {

// The settings menu's switches and choices: "Enable Finds", "Enable Notify" and "Enable Max
// Blocks" (the last refused while the server is running), the one-shot "Scroll Bot Now", the
// catalogue rhythm ("On Request", every 10, 20 or 30 seconds; refused while running), which sets
// the interval of the `Lists` timer, and the speed ("Fast", "Medium", "Slow"), which sets `Speed`.
class ChoiceItems {
 public:
  explicit ChoiceItems(ServerContext& ctx) : ctx_(ctx) {}

  void Wire();

 private:
  void EnableMaxBlocks();
  void ScrollBotNow();
  void ChooseRhythm(MenuItem& chosen, int intervalMs);
  void ChooseSpeed(MenuItem& chosen, double seconds);
  // The "ERROR" box of a change refused while the server is running.
  void Refuse(const char* text);

  ServerContext& ctx_;
};

}  // namespace torvin
