#include "control/MainState.h"

namespace torvin {

namespace {
// In twips: three lists side by side under the title, the four buttons in a row under them, the
// status line at the bottom.
constexpr int kMargin = 120;
constexpr int kListWidth = 1440;
constexpr int kListGap = 120;
constexpr int kListTop = 600;
constexpr int kListHeight = 1950;
constexpr int kButtonTop = 2670;
constexpr int kButtonWidth = 1050;
constexpr int kButtonHeight = 375;
constexpr int kButtonGap = 120;
constexpr int kWidth = 4800;
constexpr int kHeight = 3525;
}  // namespace

void MainState::LayOut() {
  form.width = kWidth;
  form.height = kHeight;
  ListBox* lists[] = {&List1, &List4, &List2};
  for (int i = 0; i < 3; ++i) {
    lists[i]->bounds = Rect{kMargin + i * (kListWidth + kListGap), kListTop, kListWidth, kListHeight};
  }
  Button* buttons[] = {&Start, &Refresher, &PauseEverything, &Options};
  for (int i = 0; i < 4; ++i) {
    buttons[i]->bounds = Rect{kMargin + i * (kButtonWidth + kButtonGap), kButtonTop, kButtonWidth, kButtonHeight};
  }
}

}  // namespace torvin
