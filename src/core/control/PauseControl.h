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
  // Whether everything is paused: from the end of a pausing click until the end of the next
  // click. The button reads "&unpause" while it is and "&pause" otherwise; the caption is
  // written with the value and never read back to decide.
  bool Paused() const { return paused_; }

 private:
  void Pause();
  void Unpause();
  void SetPaused(bool paused);

  ServerContext& ctx_;
  bool busy_ = false;
  bool paused_ = false;
};

}  // namespace torvin
