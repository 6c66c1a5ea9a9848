#pragma once

#include <string>
#include <vector>

#include "core/control/Request.h"

namespace torvin {

// How a request ended: its mail went out (`Sent`); went out, but the client said a requester
// could not receive it (`Dead`); the client refused the mail (`Refused`); or the server gave the
// request up without a mail (`Dropped`); or the client stopped answering after the send, so that
// the mail may or may not have gone out, and it is not sent again (`Unknown`).
enum class ServedOutcome { Sent, Dead, Refused, Dropped, Unknown };

// A request that has ended, as the operator's log of served requests shows it.
struct ServedRequest {
  RequestKind kind = RequestKind::Mail;
  std::string requesters;  // as received, several joined by ", "
  std::string item;        // the mail number, the list numbers or the search text
  ServedOutcome outcome = ServedOutcome::Sent;
  std::string subject;  // the mail's subject; empty when no mail went out
};

// What the serving steps tell about their requests beyond the queues' own changes, so that a
// crash loses none of them and the operator can see what was served: the requests a step took
// off its queue, the moment their mail left, and how each request ended.
class ServingRecord {
 public:
  virtual ~ServingRecord() = default;
  // A step took these entries of its kind off the queue (or, for a find, is about to send them):
  // until their mail leaves or they end, they are in the step's hands.
  virtual void Taken(RequestKind kind, const std::vector<Request>& requests) = 0;
  // The send of the mail of the requests taken last is about to be pressed: from here on the mail
  // may leave at any moment, and the requests are never put back.
  virtual void SendPressed() = 0;
  // The step put the requests of its kind it held back at the front of their queue (their send
  // was never pressed): they are no longer in its hands.
  virtual void Returned(RequestKind kind) = 0;
  // A request of the step's in hand ended.
  virtual void Ended(const ServedRequest& request) = 0;
  // A request that no step held left its queue for good (its chatter was banned); its queue's
  // own change records the leaving, and a step that holds other requests meanwhile still holds
  // them.
  virtual void Withdrawn(const ServedRequest& request) = 0;
};

// Keeps no record.
class NoServingRecord final : public ServingRecord {
 public:
  void Taken(RequestKind, const std::vector<Request>&) override {}
  void SendPressed() override {}
  void Returned(RequestKind) override {}
  void Ended(const ServedRequest&) override {}
  void Withdrawn(const ServedRequest&) override {}
};

}  // namespace torvin
