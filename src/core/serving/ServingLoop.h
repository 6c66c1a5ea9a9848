#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/control/ServerContext.h"
#include "core/serving/Housekeeping.h"
#include "core/serving/MailForwarding.h"
#include "core/serving/RetryBudget.h"

namespace torvin {

// The server's only worker: the handler of the `Req` timer. Each tick does at most one piece of
// work, by priority: deleting sent mail, restarting the client, the advertising lines, the
// statistics line, then all pending list requests, then one find, then one mail with every other
// requester of the same mail. A paused kind of request holds back the kinds below it.
//
// Nothing is forwarded but the mail asked for: the folder's subject at the item is compared with
// the catalogue's first. A request that fails is tried again, first in its queue, up to
// kTries times; then it is dropped with a word in the room and the log, so that the requests
// behind it are served.
class ServingLoop {
 public:
  static constexpr int kTries = 5;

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
  // Opens flashmail item `index` and readies it for forwarding: the subject the folder lists
  // there (empty when there is no such item), or nothing when the client is signed off or the
  // folder window, not open, did not open again.
  std::optional<std::string> OpenForForwarding(int index);
  // The folder's item is not the mail the catalogue lists: it is not forwarded, its windows are
  // closed and the log says what was found.
  void NotTheListedMail(int item, const std::string& found, const std::string& listed);
  void AddToMailsSent();
  // A mail step whose send was never pressed gives its requests back, first in their queue.
  void ReturnMailRequests(const std::vector<Request>& served);
  // The client signed off in the middle of a lists step: the requesters wait for the next one.
  void RequeueListRequests(const std::vector<Request>& requests);
  // The number the mail `request` asked for has in the catalogue now: the number asked for while
  // it holds the mail's subject, else the number the subject moved to when the catalogue was made
  // again; nothing when the catalogue no longer holds it.
  std::optional<int> MailAskedFor(const Request& request);
  // Gives up the requests of a mail that cannot be served: the room hears it, nobody waits for it.
  // `mail`: the catalogue's number of the mail, when it was found.
  void DropMailRequests(const std::string& recipients, const std::string& number, const std::string& why,
                        std::optional<int> mail = std::nullopt);
  // Gives up the list requests of this lists step (`names` of the requesters, joined by ", ").
  void DropListRequests(const std::string& names);
  // The lists step is over, however it ended: the list rhythm takes requests again.
  void EndListsStep();

  ServerContext& ctx_;
  MailForwarding& forwarding_;
  Housekeeping& housekeeping_;
  RetryBudget retries_{kTries};
};

}  // namespace torvin
