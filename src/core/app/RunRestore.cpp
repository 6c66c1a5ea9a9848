#include "app/RunRestore.h"

#include <algorithm>

#include "intake/RequestQueues.h"
#include "util/Numeric.h"

namespace torvin {

namespace {

ListBox& QueueList(MainState& state, RequestKind kind) {
  switch (kind) {
    case RequestKind::Mail: return state.List1;
    case RequestKind::List: return state.List2;
    case RequestKind::Find: return state.List3;
  }
  return state.List1;
}

int ExactIndex(const ListBox& list, const std::string& entry) {
  const auto& items = list.Items();
  const auto found = std::find(items.begin(), items.end(), entry);
  return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

// The requests a step held: back at the front of their queue, in their order, unless their mail
// had left; then they are done, and a find still first in its queue goes.
void SettleInFlight(MainState& state, const journal::InFlight& held) {
  ListBox& list = QueueList(state, held.kind);
  int at = 0;
  for (const std::string& entry : held.entries) {
    const int index = ExactIndex(list, entry);
    if (held.left) {
      if (index >= 0) list.Remove(index);
    } else if (index < 0) {
      list.Insert(at++, entry);
    }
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

  const std::array<ListBox*, 3> queues{&state.List1, &state.List2, &state.List3};
  for (std::size_t q = 0; q < queues.size(); ++q) {
    for (const std::string& entry : last.queues[q]) queues[q]->Add(entry);
  }
  if (last.inFlight) SettleInFlight(state, *last.inFlight);
  log.Write("The last run did not end through Exit: restored " + std::to_string(state.List1.Count()) + " mail, " +
            std::to_string(state.List2.Count()) + " list and " + std::to_string(state.List3.Count()) +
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
  std::vector<std::string> gone;
  state.List1.RemoveIf([&](const std::string& entry) {
    const double number = EntryNumber(entry);
    if (number >= 0 && number <= count - 1) return false;
    gone.push_back(entry);
    return true;
  });
  for (const std::string& entry : gone) {
    log.Write("The request \"" + entry + "\" was dropped: the catalogue has no mail" + EntryValue(entry));
    record.Ended({RequestKind::Mail, EntryName(entry), StripSpaces(EntryValue(entry)), ServedOutcome::Dropped, {}});
  }
}

}  // namespace torvin
