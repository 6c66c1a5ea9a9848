#pragma once

#include <string>
#include <vector>

#include "control/ServerContext.h"
#include "intake/Housekeeping.h"
#include "intake/MailForwarding.h"

namespace torvin {

// The server's only worker: the handler of the `Req` timer. Each tick does at most one piece of
// work, by priority: deleting sent mail, restarting the client, the advertising lines, the
// statistics line, then all pending list requests, then one find, then one mail with every other
// requester of the same mail. A paused kind of request holds back the kinds below it.
class ServingLoop {
 public:
  ServingLoop(ServerContext& ctx, MailForwarding& forwarding, Housekeeping& housekeeping)
      : ctx_(ctx), forwarding_(forwarding), housekeeping_(housekeeping) {}

  void Tick();

  // The steps, each the whole work of a tick; false when a pause held the step back.
  bool ListsStep();
  bool FindStep();
  bool MailStep();

 private:
  void ShowCounts();
  void PumpTwice();
  // Opens flashmail item `index` and readies it for forwarding; false when the client is signed off.
  bool OpenForForwarding(int index);
  void AddToMailsSent();
  // The client signed off in the middle of a lists step: the requesters wait for the next one.
  void RequeueListRequests(const std::vector<std::string>& entries);
  // The client signed off in the middle of a mail step: the requests go back to the front.
  void RequeueMailRequests(const std::vector<std::string>& entries);

  ServerContext& ctx_;
  MailForwarding& forwarding_;
  Housekeeping& housekeeping_;
};

}  // namespace torvin
