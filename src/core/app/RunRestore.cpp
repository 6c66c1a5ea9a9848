#include "app/RunRestore.h"

#include <algorithm>

#include "intake/RequestQueues.h"
#include "util/Numeric.h"

namespace torvin {

namespace {

RequestQueue& Queue(MainState& state, RequestKind kind) {
  switch (kind) {
    case RequestKind::Mail: return state.mailQueue;
    case RequestKind::List: return state.listQueue;
    case RequestKind::Find: return state.findQueue;
  }
  return state.mailQueue;
}

std::vector<Request> RequestsOf(RequestKind kind, const std::vector<std::string>& entries) {
  std::vector<Request> requests;
  requests.reserve(entries.size());
  for (const std::string& entry : entries) requests.push_back(RequestOfEntry(kind, entry));
  return requests;
}

// The requests a step held: back at the front of their queue, in their order, unless their mail
// had left; then they are done, and a find still first in its queue goes.
void SettleInFlight(MainState& state, const journal::InFlight& held) {
  RequestQueue& queue = Queue(state, held.kind);
  const std::vector<Request> requests = RequestsOf(held.kind, held.entries);
  if (!held.pressed) {
    queue.Requeue(requests);
    return;
  }
  for (const Request& request : requests) {
    const auto& waiting = queue.Requests();
    const auto found = std::find(waiting.begin(), waiting.end(), request);
    if (found != waiting.end()) queue.Remove(static_cast<int>(found - waiting.begin()));
  }
}

void StoreTotals(SettingsStore& settings, const FoldedTotals& totals) {
  WriteSetting(settings, "Mails", totals.mails);
  WriteSetting(settings, "Mails2", std::to_string(totals.lists));
}

}  // namespace

void RestoreRun(MainState& state, SettingsStore& settings, RunJournal& journal, DurableFiles& files, Log& log) {
  const std::optional<std::string> bytes = files.Read(journal.Path());
  const journal::Replayed last = bytes ? journal::Replay(*bytes) : journal::Replayed{};
  if (last.tailDropped) log.Write("The journal " + journal.Path() + " ended in a record cut short; that record was left out");
  if (last.totalsUnstored) {
    StoreTotals(settings, *last.totalsUnstored);
    log.Write("The totals of the last run were stored again: Mails " + last.totalsUnstored->mails + ", Mails2 " +
              std::to_string(last.totalsUnstored->lists));
  }
  if (!last.found || last.orderlyEnd) {
    journal.Begin(state);
    return;
  }

  const std::array<RequestKind, 3> kinds{RequestKind::Mail, RequestKind::List, RequestKind::Find};
  for (std::size_t q = 0; q < kinds.size(); ++q) {
    RequestQueue& queue = Queue(state, kinds[q]);
    for (Request& request : RequestsOf(kinds[q], last.queues[q])) queue.Add(std::move(request));
  }
  if (last.inFlight) SettleInFlight(state, *last.inFlight);
  log.Write("The last run did not end through Exit: restored " + std::to_string(state.mailQueue.Count()) + " mail, " +
            std::to_string(state.listQueue.Count()) + " list and " + std::to_string(state.findQueue.Count()) +
            " find requests; it sent " + last.mailsSent + " mails and " + std::to_string(last.listsSent) + " lists");

  if (NumericValue(last.mailsSent) == 0 && last.listsSent == 0) {
    journal.Begin(state);
    return;
  }
  // The counts go into the totals once: the new journal says what is being stored before it is,
  // and no longer holds the counts themselves.
  const std::string mails = ReadSetting(settings, "Mails");
  const std::string lists = ReadSetting(settings, "Mails2");
  const FoldedTotals totals = FoldCounts(mails, lists, last.mailsSent, last.listsSent);
  journal.Begin(state, journal::StoringTotals(totals, /*orderly=*/false));
  StoreTotals(settings, totals);
  journal.TotalsStored();
}

void DropRequestsBeyondCatalogue(MainState& state, ServingRecord& record, Log& log) {
  const int count = state.List5.Count();
  const std::vector<Request> gone = state.mailQueue.RemoveIf([count](const Request& request) {
    const double number = NumericValue(request.what);
    return !(number >= 0 && number <= count - 1);
  });
  for (const Request& request : gone) {
    log.Write("The request \"" + request.Entry() + "\" was dropped: the catalogue has no mail " + request.what);
    record.Ended({RequestKind::Mail, request.who, StripSpaces(request.what), ServedOutcome::Dropped, {}});
  }
}

}  // namespace torvin
