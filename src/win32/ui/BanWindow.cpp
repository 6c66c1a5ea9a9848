/*
 * Builds the window's controls over the live option model. The close and typing handlers hold that
 * model by reference, so it must outlive the window.
 */
#include "win32/ui/BanWindow.h"

#include "win32/contract/ControlIds.h"

namespace torvin::win32::ui {

namespace {
int Id(const char* control) { return ControlIdOf("Ban", control); }
constexpr int kLabel1Id = 1001;
}  // namespace

BanWindow::BanWindow(EventLoop& loop, BanOptions& model, HWND owner)
    : AuxWindow(loop, model.Form(), [&model] { model.Close(); }) {
  // Without a native window there is no parent, so no controls are added.
  if (!CreateAux(L"TorvinServerBan", "Banning", owner)) return;
  binder_.AddCheckBox("Check2", model.Check2(), Id("Check2"), Place{10, 10, 300, 20});
  binder_.AddCheckBox("Check3", model.Check3(), Id("Check3"), Place{10, 34, 300, 20});
  binder_.AddLabel("Label1", model.Label1(), kLabel1Id, Place{10, 64, 236, 34});
  binder_.AddComboBox("Combo1", model.Combo1(), Id("Combo1"), Place{252, 66, 58, 200},
                      [&model](const std::string& typed) { model.TypeMistakes(typed); });
}

}  // namespace torvin::win32::ui
