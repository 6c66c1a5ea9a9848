#include "forms/FormOps.h"

namespace torvin {

void StayOnTop(FormModel& form) { form.topmost = true; }

void NotOnTop(FormModel& form) { form.topmost = false; }

void FormDrag(FormModel& form) {
  if (form.onDrag) form.onDrag();
}

void CenterForm(FormModel& form, Point screenTwips) {
  form.left = (screenTwips.x - form.width) / 2;
  form.top = (screenTwips.y - form.height) / 2;
  form.centred = true;
}

void MinimizeForm(FormModel& form) { form.minimized = true; }

void GiveFocus(FormModel& form, std::string control) {
  form.focus = std::move(control);
  ++form.focusGiven;
}

}  // namespace torvin
