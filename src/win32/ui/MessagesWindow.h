#pragma once

#include "win32/ui/AuxWindow.h"
#include "windows/ChatMessages.h"

namespace torvin::win32::ui {

// The Chat Messages window (`Messages`, class "TorvinServerMessages"): the text box for a new
// message (Enter adds it), the add button, the list (a double-click removes the entry) and the
// save button. Escape does nothing here: closing without saving would drop the operator's edits.
class MessagesWindow final : public AuxWindow {
 public:
  MessagesWindow(EventLoop& loop, ChatMessages& model, HWND owner);

 private:
  void OnEnter() override;
  ChatMessages& model_;
};

}  // namespace torvin::win32::ui
