#pragma once

#include <span>
#include <type_traits>

#include "core/forms/ControlTable.h"
#include "win32/ui/AuxWindow.h"

namespace torvin::win32::ui {

// How a secondary window looks beyond its controls: its registered class, its caption, and whether
// Escape closes it as the close box does.
struct SecondaryDesign {
  const wchar_t* klass;
  const char* caption;
  bool escapeCloses;
};

// A secondary window drawn from its model (a window with `Form()` and `Close()`) and the model's
// control table.
template <class Model>
class SecondaryWindow final : public AuxWindow {
 public:
  SecondaryWindow(EventLoop& loop, Model& model, std::type_identity_t<std::span<const ControlRow<Model>>> controls,
                  SecondaryDesign design, HWND owner)
      : AuxWindow(loop, model.Form(), [&model] { model.Close(); }), escapeCloses_(design.escapeCloses) {
    if (!CreateAux(design.klass, design.caption, owner)) return;
    binder_.AddTable<Model>(controls, model);
  }

 private:
  void OnEscape() override {
    if (escapeCloses_) OnClose();
  }

  bool escapeCloses_;
};

}  // namespace torvin::win32::ui
