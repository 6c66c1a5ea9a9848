#pragma once

#include "core/control/ServerContext.h"

namespace torvin {

// The `PauseEverything` button: ticks the four pause items and halts the serving loop and the
// advertising rhythm ("&pause"), or says so and resumes them ("&unpause"). The chat scanner keeps
// running, so requests keep being queued while paused. A click while the previous one still
// waits for the room does nothing.
class PauseControl {
 public:
  explicit PauseControl(ServerContext& ctx) : ctx_(ctx) {}

  void Click();

 private:
  ServerContext& ctx_;
  bool busy_ = false;
};

}  // namespace torvin
