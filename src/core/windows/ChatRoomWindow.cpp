#include "core/windows/ChatRoomWindow.h"

#include "core/forms/FormOps.h"
#include "core/util/Text.h"

namespace torvin {

ChatRoomWindow::ChatRoomWindow(ChatScanner& scanner, EventLoop& loop, ChatQueue& queue, MenuItem& chatAndServe)
    : Clear(loop, kClearMs), scanner_(scanner), queue_(queue), chatAndServe_(chatAndServe) {
  scanner_.ChatLine = [this](const std::string& screenName, const std::string& text) { ChatLine(screenName, text); };
  // Whatever changes the text, the caret follows its end, which keeps the newest line in view.
  Text1.onChange = [this] { Text1.SetSelStart(CharCount(Text1.Text())); };
  Clear.onTick = [this] { Text1.SetText({}); };
  SendMe.onClick = [this] { Send(); };
  Text2.onEnter = [this] { EnterInText2(); };
  Text1.multiLine = true;
  Text1.locked = true;
  Text1.bounds = {150, 150, 5400, 3120};
  Text2.bounds = {150, 3405, 4230, 345};
  SendMe.bounds = {4470, 3390, 1080, 375};
}

void ChatRoomWindow::Show() {
  // A window already loaded skips this block, so it is not centred again and its scanner and timer
  // are not restarted.
  if (!form_.Loaded()) {
    form_.SetState(WindowState::Shown);
    scanner_.ScanOn();
    form_.topmost = true;
    CenterForm(form_, form_.Screen());
    Clear.SetEnabled(true);
  }
  form_.SetState(WindowState::Shown);
}

void ChatRoomWindow::Close() {
  if (!form_.Loaded()) return;
  scanner_.ScanOff();
  Clear.SetEnabled(false);
  chatAndServe_.checked = false;
  Text1.SetText({});
  Text2.SetText({});
  form_.SetState(WindowState::Unloaded);
}

void ChatRoomWindow::ChatLine(const std::string& screenName, const std::string& text) {
  // Earlier lines are already in lower case and pass through ToLower unchanged. "Ann" saying "Hi"
  // adds "ann:", a tab, "hi" and a line break.
  Text1.SetText(ToLower(Text1.Text() + screenName + ":\t" + text + "\r\n"));
}

void ChatRoomWindow::Send() {
  queue_.Append(Text2.Text());
  Text2.SetText({});
}

void ChatRoomWindow::EnterInText2() {
  if (!Text2.Text().empty()) Send();
}

}  // namespace torvin
