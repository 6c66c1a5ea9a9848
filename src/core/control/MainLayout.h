#pragma once

namespace torvin {

// A control's place on its window: left and top edges, width and height, in pixels of the
// window's client area.
struct Bounds {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  constexpr int Bottom() const { return top + height; }
};

// Where the main window's visible controls sit: the title across the top, the three counters
// each above its list (pending mails, banned names, pending list requests), the four buttons
// below the lists and the status line at the bottom. Pop-up menus that open beside a control
// take their place from here, and a front-end that draws the window lays it out the same way.
namespace main_layout {
inline constexpr Bounds kLabel2{8, 4, 312, 20};
inline constexpr Bounds kLabel1{8, 28, 100, 16};
inline constexpr Bounds kLabel3{114, 28, 100, 16};
inline constexpr Bounds kLabel4{220, 28, 100, 16};
inline constexpr Bounds kList1{8, 46, 100, 150};
inline constexpr Bounds kList4{114, 46, 100, 150};
inline constexpr Bounds kList2{220, 46, 100, 150};
inline constexpr Bounds kStart{8, 202, 75, 24};
inline constexpr Bounds kRefresher{87, 202, 75, 24};
inline constexpr Bounds kPauseEverything{166, 202, 75, 24};
inline constexpr Bounds kOptions{245, 202, 75, 24};
inline constexpr Bounds kStatus{8, 232, 312, 16};
}  // namespace main_layout

}  // namespace torvin
