#pragma once

#include <string>

#include "core/aol/ChatScanner.h"
#include "core/control/ChatQueue.h"
#include "core/forms/ControlTable.h"
#include "core/forms/Controls.h"
#include "core/forms/MenuForm.h"
#include "core/forms/WindowForm.h"
#include "core/winsys/EventLoop.h"

namespace torvin {

// The window `ChatRoom`, captioned "Chat Room": the operator follows the room and talks in it
// while the server runs. It has a chat scanner of its own, apart from the main window's, so
// pausing request taking or stopping the server does not blind it; and what the operator types
// joins the chat queue, so it is said by the same path as the server's own lines, decorated and
// in lower case, in turn with them.
class ChatRoomWindow {
 public:
  static constexpr int kClearMs = 60000;

  // `scanner` is this window's own; `chatAndServe` is the menu item whose tick shows that the
  // window is open.
  ChatRoomWindow(ChatScanner& scanner, EventLoop& loop, ChatQueue& queue, MenuItem& chatAndServe);
  ChatRoomWindow(const ChatRoomWindow&) = delete;
  ChatRoomWindow& operator=(const ChatRoomWindow&) = delete;

  // Shows the window; opening it (when it was not loaded) switches its scanner on, puts it on
  // top and centred, and starts `Clear`.
  void Show();
  // The close box: scanner off, `Clear` off, the menu item's tick removed, the texts emptied,
  // unloaded.
  void Close();

  // The "&send" button: the text of `Text2` joins the chat queue as it stands, and `Text2` is
  // emptied.
  void Send();
  // Enter in `Text2`: the same as the button when `Text2` holds something; nothing otherwise.
  // The key itself never becomes part of the text.
  void EnterInText2();

  WindowForm& Form() { return form_; }

  TextBox Text1;                 // the room's lines since the window opened or was last cleared
  TextBox Text2;                 // the operator's line being typed
  Button SendMe{"&send", true};  // hands Text2 to the chat queue
  Timer Clear;                   // empties Text1 every minute

 private:
  // A line of the room: added to Text1, and the whole text lower-cased.
  void ChatLine(const std::string& screenName, const std::string& text);

  ChatScanner& scanner_;
  ChatQueue& queue_;
  MenuItem& chatAndServe_;
  WindowForm form_{5700, 3930};
};

inline constexpr ControlRow<ChatRoomWindow> kChatRoomControls[] = {
    Control<&ChatRoomWindow::Text1>("Text1", 501),
    Control<&ChatRoomWindow::Text2>("Text2", 502),
    Control<&ChatRoomWindow::SendMe>("SendMe", 503),
};

}  // namespace torvin
