/*
 * Binds the totals and their buttons to the model once, at construction, and only after CreateAux
 * has succeeded. The controls form two blocks of the same layout, the second 72 units lower:
 * Label1 sits at 10 and Label4 at 82.
 */
#include "win32/ui/StatsWindow.h"

#include "win32/contract/ControlIds.h"

namespace torvin::win32::ui {

namespace {
int Id(const char* control) { return ControlIdOf("Stats", control); }
// The labels, which only show: Label1, Label3, Label4, Label6.
constexpr int kLabelIds = 1001;
}  // namespace

// The close action holds the model by reference, so the model must outlive this window.
StatsWindow::StatsWindow(EventLoop& loop, StatisticsWindow& model, HWND owner)
    : AuxWindow(loop, model.Form(), [&model] { model.Close(); }) {
  if (!CreateAux(L"TorvinServerStats", "Statistics", owner)) return;
  binder_.AddLabel("Label1", model.Label1, kLabelIds + 0, Place{10, 10, 310, 16});
  binder_.AddLabel("Label3", model.Label3, kLabelIds + 1, Place{10, 28, 310, 16});
  binder_.AddButton("Reset", model.Reset, Id("Reset"), Place{160, 46, 78, 24});
  binder_.AddButton("Brag", model.Brag, Id("Brag"), Place{242, 46, 78, 24});
  binder_.AddLabel("Label4", model.Label4, kLabelIds + 2, Place{10, 82, 310, 16});
  binder_.AddLabel("Label6", model.Label6, kLabelIds + 3, Place{10, 100, 310, 16});
  binder_.AddButton("Reset1", model.Reset1, Id("Reset1"), Place{160, 118, 78, 24});
  binder_.AddButton("Brag1", model.Brag1, Id("Brag1"), Place{242, 118, 78, 24});
}

}  // namespace torvin::win32::ui
