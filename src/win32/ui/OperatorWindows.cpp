#include "win32/ui/OperatorWindows.h"

namespace torvin::win32::ui {

OperatorWindows::OperatorWindows(EventLoop& loop, Server& server)
    : loop_(loop),
      main_(loop, server),
      stats_(server.statistics().Form(),
             [&] { return std::make_unique<StatsWindow>(loop, server.statistics(), owner_.hwnd()); }),
      messages_(server.chatMessages().Form(),
                [&] { return std::make_unique<MessagesWindow>(loop, server.chatMessages(), owner_.hwnd()); }),
      ban_(server.banOptions().Form(), [&] { return std::make_unique<BanWindow>(loop, server.banOptions(), owner_.hwnd()); }),
      chatRoom_(server.chatRoom().Form(),
                [&] { return std::make_unique<ChatRoomNative>(loop, server.chatRoom(), owner_.hwnd()); }) {
  loop.SetViewRefresh([this] { Refresh(); });
}

OperatorWindows::~OperatorWindows() { loop_.SetViewRefresh(nullptr); }

void OperatorWindows::Refresh() {
  main_.Refresh();
  stats_.Refresh();
  messages_.Refresh();
  ban_.Refresh();
  chatRoom_.Refresh();
}

}  // namespace torvin::win32::ui
