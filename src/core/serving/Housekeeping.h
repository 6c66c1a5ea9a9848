#pragma once

#include "core/control/ServerContext.h"
#include "core/serving/RestartsInARow.h"

namespace torvin {

// The client's upkeep and the room's rhythm lines, each the whole work of one serving tick:
// deleting sent mail, restarting the client, the advertising lines and the statistics line.
class Housekeeping {
 public:
  explicit Housekeeping(ServerContext& ctx) : ctx_(ctx) {}

  // At least `DeleteTime` mails have been forwarded since sent mail was last deleted.
  bool DeleteDue() const;
  void DeleteSentStep();

  // The client is signed off, or `RestartTime` (when not 0) mails have been forwarded since the
  // last restart.
  bool RestartDue();
  // Restarts the client and returns to the room; true when it did. It does not while restarting
  // is off, or when no mail has been forwarded since the last restart and the restarts in a row
  // are used up (RestartsInARow): the status line then says where the client stands, and stays so
  // until the client is back.
  bool HandleRestart();

  // `AdvertDue` is set or "Scroll Bot Now" is ticked.
  bool AdvertisingDue() const;
  void AdvertisingStep();

  void StatisticsStep();

 private:
  ServerContext& ctx_;
  RestartsInARow restarts_;
};

}  // namespace torvin
