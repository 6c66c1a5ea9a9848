#pragma once

#include "core/forms/Controls.h"
#include "core/forms/WindowForm.h"
#include "core/winsys/WindowSystem.h"

namespace torvin {

// What the program does to its own windows, on their models.

// The window is kept above all others / no longer kept above them.
void StayOnTop(FormModel& form);
void NotOnTop(FormModel& form);
// The window follows the mouse while its button is held down (through the front-end's drag).
void FormDrag(FormModel& form);
// Places the window in the middle of a screen of that size: left = (screen width - window
// width) / 2, top likewise, in twips.
void CenterForm(FormModel& form, Point screenTwips);
void CenterForm(WindowForm& form, Point screenTwips);
// Shrinks the window to its button on the task bar.
void MinimizeForm(FormModel& form);
// Gives the named control the input focus, also when it had it before and the operator has since
// clicked elsewhere.
void GiveFocus(FormModel& form, std::string control);

// Drops the window's topmost state for as long as it lives and restores it on every way out:
// the form of every prompt and message box the operator is shown over the main window.
class NotOnTopWhile {
 public:
  explicit NotOnTopWhile(FormModel& form) : form_(form) { NotOnTop(form_); }
  ~NotOnTopWhile() { StayOnTop(form_); }
  NotOnTopWhile(const NotOnTopWhile&) = delete;
  NotOnTopWhile& operator=(const NotOnTopWhile&) = delete;

 private:
  FormModel& form_;
};

}  // namespace torvin
