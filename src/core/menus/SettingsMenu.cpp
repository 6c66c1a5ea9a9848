#include "core/menus/SettingsMenu.h"

#include "core/forms/FormOps.h"

namespace torvin {

void SettingsMenu::Wire() {
  pauses_.Wire();
  values_.Wire();
  choices_.Wire();
  MenuForm& m = ctx_.menu;
  m.ImsOn.onClick = [this] { ctx_.aol.session.ImsOn(); };
  m.ImsOff.onClick = [this] { ctx_.aol.session.ImsOff(); };
  m.Minimize.onClick = [this] { MinimizeForm(ctx_.state.form); };
}

}  // namespace torvin
