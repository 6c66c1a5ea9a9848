/*
 * Binds the parts of the ChatMessages model to native controls and passes Enter on to the model.
 */
#include "win32/ui/MessagesWindow.h"

#include "win32/contract/ControlIds.h"

namespace torvin::win32::ui {

namespace {
int Id(const char* control) { return ControlIdOf("Messages", control); }
}  // namespace

MessagesWindow::MessagesWindow(EventLoop& loop, ChatMessages& model, HWND owner)
    : AuxWindow(loop, model.Form(), [&model] { model.Close(); }), model_(model) {
  // Without a window there is nothing to hold controls, so none are bound.
  if (!CreateAux(L"TorvinServerMessages", "Chat Messages", owner)) return;
  binder_.AddTextBox("MessageText", model.MessageText(), Id("MessageText"), Place{10, 10, 200, 23});
  binder_.AddButton("Add", model.Add(), Id("Add"), Place{216, 9, 74, 25});
  binder_.AddListBox("List1", model.List1(), Id("List1"), Place{10, 42, 280, 142}, [&model] { model.DoubleClickList(); });
  binder_.AddButton("Save", model.SaveButton(), Id("Save"), Place{10, 192, 280, 26});
}

void MessagesWindow::OnEnter() {
  if (GetFocus() == binder_.ControlNamed("MessageText")) {
    // Posted, so the model acts from the event loop; the lambda holds the model, not this window.
    binder_.loop().Post([&model = model_] { model.EnterInMessageText(); });
  }
}

}  // namespace torvin::win32::ui
