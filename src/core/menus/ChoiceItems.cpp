#include "core/menus/ChoiceItems.h"

#include "core/forms/FormOps.h"

namespace torvin {

namespace {
// Seconds of pacing that each speed stands for (see `Speed`).
constexpr double kFast = 0;
constexpr double kMedium = 0.5;
constexpr double kSlow = 1;
}  // namespace

// The handlers capture `this`, so this object must outlive the menu's use of them.
void ChoiceItems::Wire() {
  MenuForm& m = ctx_.menu;
  m.EnableFinds.onClick = [this] { ctx_.menu.EnableFinds.checked = !ctx_.menu.EnableFinds.checked; };
  m.EnableNotify.onClick = [this] { ctx_.menu.EnableNotify.checked = !ctx_.menu.EnableNotify.checked; };
  m.EnableMaxBlocks.onClick = [this] { EnableMaxBlocks(); };
  m.ScrollBotNow.onClick = [this] { ScrollBotNow(); };
  m.OnRequest.onClick = [this] { ChooseRhythm(ctx_.menu.OnRequest, 1); };
  m.Every10Secs.onClick = [this] { ChooseRhythm(ctx_.menu.Every10Secs, 10000); };
  m.Every20Secs.onClick = [this] { ChooseRhythm(ctx_.menu.Every20Secs, 20000); };
  m.Every30Secs.onClick = [this] { ChooseRhythm(ctx_.menu.Every30Secs, 30000); };
  m.Fast.onClick = [this] { ChooseSpeed(ctx_.menu.Fast, kFast); };
  m.Medium.onClick = [this] { ChooseSpeed(ctx_.menu.Medium, kMedium); };
  m.Slow.onClick = [this] { ChooseSpeed(ctx_.menu.Slow, kSlow); };
}

void ChoiceItems::Refuse(const char* text) {
  // A named local, so that it lasts until the MessageBox call has returned.
  NotOnTopWhile notOnTop(ctx_.state.form);
  ctx_.dialogs.MessageBox("ERROR", text, BoxButtons::Ok);
}

void ChoiceItems::EnableMaxBlocks() {
  if (ctx_.state.Serving()) {
    Refuse("You Can't Change The Max Blocks When The Server Is On. ");
    return;
  }
  ctx_.menu.EnableMaxBlocks.checked = !ctx_.menu.EnableMaxBlocks.checked;
}

void ChoiceItems::ScrollBotNow() {
  // A request the serving loop carries out at its next chance, removing the tick.
  ctx_.menu.ScrollBotNow.checked = true;
}

void ChoiceItems::ChooseRhythm(MenuItem& chosen, int intervalMs) {
  if (ctx_.state.Serving()) {
    Refuse("You Can't Change The List Time When The Server Is On. ");
    return;
  }
  if (chosen.checked) return;
  MenuForm& m = ctx_.menu;
  // Addresses are compared, so `chosen` must be one of these four; another item would leave the
  // group without a tick.
  for (MenuItem* item : {&m.OnRequest, &m.Every10Secs, &m.Every20Secs, &m.Every30Secs}) item->checked = item == &chosen;
  // Only the interval: whether the timer runs is Start's and Stop's business.
  ctx_.state.Lists.SetInterval(intervalMs);
}

// Unlike the rhythm, the speed can be changed while serving.
void ChoiceItems::ChooseSpeed(MenuItem& chosen, double seconds) {
  if (chosen.checked) return;
  MenuForm& m = ctx_.menu;
  ctx_.state.Speed = seconds;
  for (MenuItem* item : {&m.Fast, &m.Medium, &m.Slow}) item->checked = item == &chosen;
}

}  // namespace torvin
