#pragma once

#include <set>
#include <string>

#include "core/app/FileTrouble.h"
#include "core/control/Dialogs.h"
#include "core/forms/Controls.h"
#include "core/winsys/EventLoop.h"

namespace torvin {

// Tells the operator in a message box titled "ERROR", once for each of the program's files, that
// it cannot be written and what that costs. The status line would not keep it: every step ends
// with "Status: Idle".
//
// The box shows once the step that met the trouble has given way (it is posted), so that no
// serving step waits for the operator. The settings file is written as the program ends: its box
// shows at once, before the program goes. As every box, it is shown with the main window's
// topmost state dropped.
class FileTroubleBox final : public FileTrouble {
 public:
  FileTroubleBox(FormModel& mainForm, Dialogs& dialogs, EventLoop& loop)
      : mainForm_(mainForm), dialogs_(dialogs), loop_(loop) {}

  void CannotWrite(KeptFile file, const std::string& path) override;

 private:
  void Show(const std::string& text);

  FormModel& mainForm_;
  Dialogs& dialogs_;
  EventLoop& loop_;
  // The files told about.
  std::set<KeptFile> told_;
};

// The box's text for `file` at `path`.
std::string FileTroubleText(KeptFile file, const std::string& path);

}  // namespace torvin
