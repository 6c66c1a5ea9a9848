#include "win32/ui/OperatorWindows.h"

#include "core/windows/OperatorControls.h"
#include "win32/contract/ControlIds.h"

namespace torvin::win32::ui {

template <class Model>
typename AuxWindowSlot<SecondaryWindow<Model>>::Maker OperatorWindows::SecondaryMaker(
    EventLoop& loop, Model& model, std::type_identity_t<std::span<const ControlRow<Model>>> controls,
    SecondaryDesign design) {
  return [this, &loop, &model, controls, design] {
    return std::make_unique<SecondaryWindow<Model>>(loop, model, controls, design, owner_.hwnd());
  };
}

OperatorWindows::OperatorWindows(EventLoop& loop, Server& server)
    : loop_(loop),
      main_(loop, server),
      stats_(server.statistics().Form(), SecondaryMaker(loop, server.statistics(), kStatisticsControls,
                                                        {WindowClassOf("Stats"), "Statistics", true})),
      messages_(server.chatMessages().Form(), SecondaryMaker(loop, server.chatMessages(), kChatMessagesControls,
                                                             {WindowClassOf("Messages"), "Chat Messages", false})),
      ban_(server.banOptions().Form(),
           SecondaryMaker(loop, server.banOptions(), kBanOptionsControls, {WindowClassOf("Ban"), "Banning", true})),
      chatRoom_(server.chatRoom().Form(), SecondaryMaker(loop, server.chatRoom(), kChatRoomControls,
                                                         {WindowClassOf("ChatRoom"), "Chat Room", true})) {
  loop.SetViewRefresh([this] { Refresh(); });
}

// Runs before the members are destroyed, so the loop cannot call Refresh on windows already gone.
OperatorWindows::~OperatorWindows() { loop_.SetViewRefresh(nullptr); }

void OperatorWindows::Refresh() {
  main_.Refresh();
  stats_.Refresh();
  messages_.Refresh();
  ban_.Refresh();
  chatRoom_.Refresh();
}

}  // namespace torvin::win32::ui
