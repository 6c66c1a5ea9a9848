#pragma once

#include <functional>

#include "core/winsys/WindowSystem.h"

namespace torvin {

// Whether one of the program's own secondary windows exists and whether the operator sees it.
// A window is loaded (its controls exist, its timers may run) from its first use until its close
// box unloads it; shown and hidden apply to a loaded window only.
enum class WindowState { Unloaded, Hidden, Shown };

// The window itself of one of the secondary windows (statistics, chat messages, ban options, the
// chat room): its state, its size, and the on-top and centred placement its load gives it. The
// change listener hears every change of state, so a front-end or a transcript can follow along.
class WindowForm {
 public:
  // The window's inside measures, in twips; they never change.
  WindowForm(int width, int height) : width(width), height(height) {}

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

  // The size of the screen the window opens on, in twips, asked at each load (a screen of no size
  // when the program has not said).
  Point Screen() const { return screenSize ? screenSize() : Point{}; }

  const int width;
  const int height;
  // Where the window's inside is on the screen, in twips.
  int left = 0;
  int top = 0;
  bool topmost = false;
  bool centred = false;
  std::function<Point()> screenSize;
  std::function<void(WindowState)> onChange;

 private:
  WindowState state_ = WindowState::Unloaded;
};

}  // namespace torvin
