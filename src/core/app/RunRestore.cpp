#include "core/app/RunRestore.h"

#include <string_view>
#include <unordered_set>

#include "core/intake/Entries.h"
#include "core/util/Numeric.h"

namespace torvin {

namespace {

std::vector<Request> RequestsOf(RequestKind kind, const std::vector<std::string>& entries,
                                const std::vector<std::string>& subjects) {
  std::vector<Request> requests;
  requests.reserve(entries.size());
  for (std::size_t i = 0; i < entries.size(); ++i) {
    Request request = RequestOfEntry(kind, entries[i]);
    if (i < subjects.size()) request.subject = subjects[i];
    requests.push_back(std::move(request));
  }
  return requests;
}

// How the requests a step held, whose send had been pressed, ended: sent when the client's taking
// of it was counted, else unknown (the mail may have left; it is not sent again).
ServedRequest SettledRequest(const journal::InFlight& held, const std::vector<Request>& requests) {
  ServedRequest ended{held.kind, {}, {}, ServedOutcome::Unknown, {}};
  for (const Request& request : requests) ended.requesters += (ended.requesters.empty() ? "" : ", ") + request.who;
  if (requests.empty()) return ended;
  const Request& first = requests.front();
  ended.item = held.kind == RequestKind::Mail ? std::to_string(MailNumber(first.what)) : first.what;
  ended.subject = first.subject;
  if (held.counted) ended.outcome = ServedOutcome::Sent;
  return ended;
}

// Ends requests whose send was pressed and whose end was never recorded, once.
void EndPressed(const journal::InFlight& held, const std::vector<Request>& requests, RunJournal& journal, Log& log) {
  ServedRequest ended = SettledRequest(held, requests);
  if (ended.outcome == ServedOutcome::Sent) {
    ServedRequest dead = ended;
    dead.outcome = ServedOutcome::Dead;
    // Its line may have been written just before the power went.
    if (journal.Served().EndsWith(ended) || journal.Served().EndsWith(dead)) return;
  }
  log.Write("The send of \"" + ended.subject + "\" for " + ended.requesters +
            " had been pressed when the run ended, before its end was known; it is not sent again");
  journal.Ended(ended);
}

// The requests a step held: back at the front of their queue, in their order, unless their send
// had been pressed; then they are settled, once, and a find still first in its queue goes.
void SettleInFlight(MainState& state, const journal::InFlight& held, RunJournal& journal, Log& log) {
  RequestQueue& queue = state.QueueOf(held.kind);
  const std::vector<Request> requests = RequestsOf(held.kind, held.entries, held.subjects);
  if (!held.pressed) {
    queue.Requeue(requests);
    return;
  }
  // A find stays first in its queue while a step holds it; a mail or list request waiting there
  // is one its chatter made again meanwhile, and waits.
  if (held.kind == RequestKind::Find && !requests.empty() && !queue.Empty() &&
      queue.At(0).Entry() == requests.front().Entry()) {
    queue.Remove(0);
  }
  EndPressed(held, requests, journal, log);
}

void StoreTotals(SettingsStore& settings, const FoldedTotals& totals) {
  WriteSetting(settings, "Mails", totals.mails);
  WriteSetting(settings, "Mails2", std::to_string(totals.lists));
}

}  // namespace

std::string RestoreRun(MainState& state, SettingsStore& settings, RunJournal& journal, DurableFiles& files, Log& log) {
  const std::optional<std::string> bytes = files.Read(journal.Path());
  const journal::Replayed last = bytes ? journal::Replay(*bytes) : journal::Replayed{};
  if (last.tailDropped)
    log.Write("The journal " + journal.Path() + " ended in a record cut short; that record was left out");
  if (last.totalsUnstored) {
    StoreTotals(settings, *last.totalsUnstored);
    log.Write("The totals of the last run were stored again: Mails " + last.totalsUnstored->mails + ", Mails2 " +
              std::to_string(last.totalsUnstored->lists));
  }
  if (!last.found || last.orderlyEnd) {
    journal.Begin(state);
    return last.found ? "nothing: the last run ended through Exit" : "nothing: no journal of an earlier run";
  }

  const std::array<RequestKind, 3> kinds{RequestKind::Mail, RequestKind::List, RequestKind::Find};
  for (std::size_t q = 0; q < kinds.size(); ++q) {
    RequestQueue& queue = state.QueueOf(kinds[q]);
    for (Request& request : RequestsOf(kinds[q], last.queues[q], last.subjects[q])) queue.Add(std::move(request));
  }
  if (last.inFlight) SettleInFlight(state, *last.inFlight, journal, log);
  const std::string restored = std::to_string(state.mailQueue.Count()) + " mail, " +
                               std::to_string(state.listQueue.Count()) + " list and " +
                               std::to_string(state.findQueue.Count()) + " find requests";
  log.Write("The last run did not end through Exit: restored " + restored + "; it sent " + last.mailsSent +
            " mails and " + std::to_string(last.listsSent) + " lists");

  if (NumericValue(last.mailsSent) == 0 && last.listsSent == 0) {
    journal.Begin(state);
    return restored + " of a run that did not end through Exit";
  }
  // The counts go into the totals once: the new journal says what is being stored before it is,
  // and no longer holds the counts themselves.
  const std::string mails = ReadSetting(settings, "Mails");
  const std::string lists = ReadSetting(settings, "Mails2");
  const FoldedTotals totals = FoldCounts(mails, lists, last.mailsSent, last.listsSent);
  journal.Begin(state, journal::StoringTotals(totals, /*orderly=*/false));
  StoreTotals(settings, totals);
  journal.TotalsStored();
  return restored + " of a run that did not end through Exit, and its " + last.mailsSent + " mails and " +
         std::to_string(last.listsSent) + " lists into the totals";
}

void SettleUnfinishedSend(RunJournal& journal, DurableFiles& files, Log& log) {
  const std::optional<std::string> bytes = files.Read(journal.Path());
  if (!bytes) return;
  const journal::Replayed now = journal::Replay(*bytes);
  if (!now.inFlight || !now.inFlight->pressed) return;
  const journal::InFlight& held = *now.inFlight;
  EndPressed(held, RequestsOf(held.kind, held.entries, held.subjects), journal, log);
}

void DropRequestsBeyondCatalogue(MainState& state, ServingRecord& record, Log& log) {
  const TextList& catalogue = state.List5;
  std::unordered_set<std::string_view> subjects;
  for (int mail = 0; mail < catalogue.Count(); ++mail) subjects.insert(catalogue.Item(mail));
  const int count = catalogue.Count();
  const std::vector<Request> gone = state.mailQueue.RemoveIf([&](const Request& request) {
    if (!request.subject.empty()) return subjects.count(request.subject) == 0;
    const double number = NumericValue(request.what);
    return !(number >= 0 && number <= count - 1);
  });
  for (const Request& request : gone) {
    const std::string what = request.subject.empty() ? "mail " + request.what : "\"" + request.subject + "\"";
    log.Write("The request \"" + request.Entry() + "\" was dropped: the catalogue no longer holds " + what);
    record.Withdrawn(
        {RequestKind::Mail, request.who, std::to_string(MailNumber(request.what)), ServedOutcome::Dropped, {}});
  }
}

}  // namespace torvin
