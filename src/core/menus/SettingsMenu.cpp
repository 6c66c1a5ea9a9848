#include "menus/SettingsMenu.h"

#include "forms/FormOps.h"

namespace torvin {

void SettingsMenu::Wire() {
  pauses_.Wire();
  values_.Wire();
  choices_.Wire();
  MenuForm& m = ctx_.menu;
  m.Find("Text27")->onClick = [this] { ctx_.aol.ImsOn(); };
  m.Find("Text28")->onClick = [this] { ctx_.aol.ImsOff(); };
  m.Find("Text39")->onClick = [this] { MinimizeForm(ctx_.state.form); };
}

}  // namespace torvin
