#include "core/forms/FormOps.h"

namespace torvin {

namespace {
// A 12000 screen and a 4000 window give 4000; a window larger than the screen starts at a negative
// offset.
int CentredStart(int screen, int size) { return (screen - size) / 2; }
}  // namespace

void StayOnTop(FormModel& form) { form.topmost = true; }

void NotOnTop(FormModel& form) { form.topmost = false; }

void FormDrag(FormModel& form) {
  if (form.onDrag) form.onDrag();
}

void CenterForm(FormModel& form, Point screenTwips) {
  form.left = CentredStart(screenTwips.x, form.width);
  form.top = CentredStart(screenTwips.y, form.height);
  form.centred = true;
}

void CenterForm(WindowForm& form, Point screenTwips) {
  form.left = CentredStart(screenTwips.x, form.width);
  form.top = CentredStart(screenTwips.y, form.height);
  form.centred = true;
}

void MinimizeForm(FormModel& form) { form.minimized = true; }

void GiveFocus(FormModel& form, std::string control) {
  form.focus = std::move(control);
  // Counted even for an unchanged name, so a repeat still shows.
  ++form.focusGiven;
}

}  // namespace torvin
