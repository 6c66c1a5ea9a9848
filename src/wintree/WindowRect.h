#pragma once

namespace torvin::sim {

// A window's place and size on the screen, in pixels.
struct WindowRect {
  int x = 0, y = 0, cx = 100, cy = 100;
};

}  // namespace torvin::sim
