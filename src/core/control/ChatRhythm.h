#pragma once

#include "core/control/ServerContext.h"

namespace torvin {

// The handlers of the main window's chat output and rhythm timers.
class ChatRhythm {
 public:
  explicit ChatRhythm(ServerContext& ctx) : ctx_(ctx) {}

  // `ChatSends`: says the first queued line, unless the client is signed off or a mail is being
  // sent. At most one line per tick.
  void ChatSendsTick();
  // `Advertises`: brings the client forward and asks for the advertising lines (when idle) and
  // the statistics line.
  void AdvertisesTick();
  // `Lists`: asks for the catalogue to be sent while list requests are pending.
  void ListsTick();

 private:
  ServerContext& ctx_;
};

}  // namespace torvin
