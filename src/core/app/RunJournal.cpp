#include "core/app/RunJournal.h"

namespace torvin {

std::string JournalPathFor(const std::string& settingsPath) {
  const std::size_t nameAt = settingsPath.find_last_of("/\\");
  const std::size_t dot = settingsPath.find_last_of('.');
  // A dot counts only inside the file name and not as its first character after a separator:
  // "C:\My.Dir\TS" becomes "C:\My.Dir\TS.JNL".
  const bool extension = dot != std::string::npos && (nameAt == std::string::npos || dot > nameAt + 1);
  return (extension ? settingsPath.substr(0, dot) : settingsPath) + ".JNL";
}

void RunJournal::Begin(MainState& state, const std::string& opening) {
  std::string records = journal::Begin();
  for (int queue = 0; queue < 3; ++queue) {
    const RequestQueue& requests = state.QueueOf(static_cast<RequestKind>(queue));
    records += journal::QueueReset(queue, requests.Entries(), requests.Subjects());
  }
  records += journal::MailsSent(state.mailsSent.Text());
  records += journal::ListsSent(state.ListsSent);
  records += opening;
  state_ = &state;
  bytes_ = records.size();
  if (!cut_ && !files_.Replace(path_, records)) Failed();
  Follow(state);
}

void RunJournal::Follow(MainState& state) {
  if (following_) return;
  following_ = true;
  for (int queue = 0; queue < 3; ++queue) {
    RequestQueue& requests = state.QueueOf(static_cast<RequestKind>(queue));
    requests.onEdit = [this, queue, &requests](const ListEdit& edit) {
      switch (edit.kind) {
        case ListEdit::Kind::Insert:
          Write(journal::QueueInsert(queue, edit.index, edit.text, requests.At(edit.index).subject));
          break;
        case ListEdit::Kind::Remove:
          Write(journal::QueueRemove(queue, edit.index));
          break;
        case ListEdit::Kind::Reset:
          Write(journal::QueueReset(queue, requests.Entries(), requests.Subjects()));
          break;
      }
    };
  }
  state.mailsSent.onChange = [this](const std::string& total) { Write(journal::MailsSent(total)); };
  state.ListsSent.onChange = [this](std::int16_t count) { Write(journal::ListsSent(count)); };
}

bool RunJournal::Write(std::string_view records) {
  if (cut_ || closing_) return false;
  if (files_.Append(path_, records)) {
    bytes_ += records.size();
    return true;
  }
  Failed();
  return false;
}

void RunJournal::Failed() {
  if (failed_) return;
  failed_ = true;
  log_.Write("The journal " + path_ + " cannot be written; pending requests will not survive a crash");
  trouble_.CannotWrite(KeptFile::Journal, path_);
}

void RunJournal::Ending(const FoldedTotals& totals) {
  Write(journal::StoringTotals(totals, /*orderly=*/true));
  // Set only after the record is written, since Write refuses everything once closing_ is true.
  closing_ = true;
}

void RunJournal::TotalsStored() {
  // Appends directly because Write would refuse this record after Ending.
  if (!cut_) files_.Append(path_, journal::TotalsStored());
}

void RunJournal::Taken(RequestKind kind, const std::vector<Request>& requests) {
  Write(journal::Taken(kind, EntriesOf(requests), SubjectsOf(requests)));
}

void RunJournal::SendPressed() { Write(journal::SendPressed()); }

void RunJournal::Returned(RequestKind kind) { Write(journal::Returned(kind)); }

// The queue's change is in the journal already; only the log of served requests hears of it.
void RunJournal::Withdrawn(const ServedRequest& request) {
  if (!cut_) served_.Add(request);
}

void RunJournal::Ended(const ServedRequest& request) {
  // The log's line first: a power cut between the two leaves the request in the journal's hands,
  // and the restore finds its line already there (ServedLog::EndsWith).
  if (!cut_) served_.Add(request);
  Write(journal::Ended(request.kind));
  // The step's requests are settled: the queues and counters alone are the whole state.
  if (bytes_ > kFreshStartBytes && state_ && !cut_ && !closing_) Begin(*state_);
}

}  // namespace torvin
