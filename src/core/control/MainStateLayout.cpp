#include "core/control/MainState.h"

namespace torvin {

namespace {
// In twips: the title, three lists side by side under it, each with its label above it, the four
// buttons in a row under them, the status line at the bottom.
constexpr int kMargin = 120;
constexpr int kListWidth = 1440;
constexpr int kListGap = 120;
constexpr int kListTop = 600;
constexpr int kListHeight = 1950;
constexpr int kButtonTop = 2670;
constexpr int kButtonWidth = 1050;
constexpr int kButtonHeight = 375;
constexpr int kButtonGap = 120;
constexpr int kLabelHeight = 240;
// A list's label ends this far above the list.
constexpr int kLabelGap = 30;
constexpr int kTitleTop = 120;
constexpr int kStatusGap = 120;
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
  Label* labels[] = {&Label1, &Label3, &Label4};
  for (int i = 0; i < 3; ++i) {
    const Rect& list = lists[i]->bounds;
    labels[i]->bounds = Rect{list.left, list.top - kLabelGap - kLabelHeight, list.width, kLabelHeight};
  }
  const int across = List2.bounds.left + List2.bounds.width - kMargin;
  Label2.bounds = Rect{kMargin, kTitleTop, across, kLabelHeight};
  Label2.alignment = Label::Alignment::Center;
  Status.bounds = Rect{kMargin, Start.bounds.Bottom() + kStatusGap, across, kLabelHeight};
  Status.wordWrap = false;
}

}  // namespace torvin
