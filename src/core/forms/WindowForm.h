#pragma once

#include <functional>

namespace torvin {

// Whether one of the program's own secondary windows exists and whether the operator sees it.
// A window is loaded (its controls exist, its timers may run) from its first use until its close
// box unloads it; shown and hidden apply to a loaded window only.
enum class WindowState { Unloaded, Hidden, Shown };

// The window itself of one of the secondary windows (statistics, chat messages, ban options, the
// chat room): its state, and the on-top and centred placement its load gives it. The change
// listener hears every change of state, so a front-end or a transcript can follow along.
class WindowForm {
 public:
  WindowState State() const { return state_; }
  bool Loaded() const { return state_ != WindowState::Unloaded; }
  bool Visible() const { return state_ == WindowState::Shown; }

  // Unloading also forgets the placement, which the next load sets again.
  void SetState(WindowState state) {
    if (state == state_) return;
    state_ = state;
    if (state == WindowState::Unloaded) topmost = centred = false;
    if (onChange) onChange(state_);
  }

  bool topmost = false;
  bool centred = false;
  std::function<void(WindowState)> onChange;

 private:
  WindowState state_ = WindowState::Unloaded;
};

}  // namespace torvin
