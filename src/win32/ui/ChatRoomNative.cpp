/*
 * Lays out the chat controls and passes Enter on to the model by way of the event loop.
 */
#include "win32/ui/ChatRoomNative.h"

#include "win32/contract/ControlIds.h"

namespace torvin::win32::ui {

namespace {
int Id(const char* control) { return ControlIdOf("ChatRoom", control); }
}  // namespace

ChatRoomNative::ChatRoomNative(EventLoop& loop, ChatRoomWindow& model, HWND owner)
    : AuxWindow(loop, model.Form(), [&model] { model.Close(); }), model_(model) {
  if (!CreateAux(L"TorvinServerChatRoom", "Chat Room", owner)) return;
  binder_.AddTextBox("Text1", model.Text1, Id("Text1"), Place{10, 10, 360, 208},
                     ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL | WS_VSCROLL);
  binder_.AddTextBox("Text2", model.Text2, Id("Text2"), Place{10, 227, 282, 23});
  binder_.AddButton("SendMe", model.SendMe, Id("SendMe"), Place{298, 226, 72, 25});
}

// Enter counts only while the typing line has the focus. The posted call refers to the model,
// which must still exist when it runs.
void ChatRoomNative::OnEnter() {
  if (GetFocus() == binder_.ControlNamed("Text2")) binder_.loop().Post([&model = model_] { model.EnterInText2(); });
}

}  // namespace torvin::win32::ui
