#include "core/app/JournalRecords.h"

#include <algorithm>
#include <charconv>

#include "core/util/RecordFrames.h"

namespace torvin::journal {

namespace {

enum Letter : char {
  kBegin = 'B',
  kInsert = 'I',
  kRemove = 'R',
  kReset = 'Z',
  kMails = 'M',
  kLists = 'L',
  kTaken = 'T',
  kPressed = 'S',
  kReturned = 'U',
  kEnded = 'D',
  kStoring = 'P',
  kStored = 'W',
};

// Builds one payload by chaining: the letter goes in first, so a payload is never empty, and each
// field is appended behind it.
class Payload {
 public:
  explicit Payload(Letter letter) { bytes_.push_back(letter); }
  Payload& Field(std::string_view text) {
    const auto length = static_cast<std::uint32_t>(text.size());
    // The lowest byte goes first whatever the machine's own order: a length of 300 (0x12C) is
    // stored as 2C 01 00 00.
    for (int i = 0; i < 4; ++i) bytes_.push_back(static_cast<char>((length >> (8 * i)) & 0xFFu));
    bytes_.append(text);
    return *this;
  }
  Payload& Number(long long value) { return Field(std::to_string(value)); }
  std::string Framed() const { return FrameRecord(bytes_); }

 private:
  std::string bytes_;
};

// Reads the fields of a payload after its letter; stops (and says so) at a field that runs past the end.
class Fields {
 public:
  explicit Fields(std::string_view payload) : rest_(payload.substr(1)) {}
  bool Ok() const { return ok_; }
  // Whether fields follow: a record of an older journal may end before its later fields.
  bool More() const { return !rest_.empty(); }
  std::string Text() {
    if (rest_.size() < 4) return Fail();
    std::uint32_t length = 0;
    for (int i = 3; i >= 0; --i)
      length = (length << 8) | static_cast<unsigned char>(rest_[static_cast<std::size_t>(i)]);
    if (rest_.size() - 4 < length) return Fail();
    std::string text(rest_.substr(4, length));
    rest_.remove_prefix(4 + length);
    return text;
  }
  long long Number() {
    const std::string text = Text();
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) ok_ = false;
    return value;
  }
  std::vector<std::string> Texts() {
    const long long count = Number();
    std::vector<std::string> texts;
    for (long long i = 0; ok_ && i < count; ++i) texts.push_back(Text());
    return texts;
  }

 private:
  std::string Fail() {
    ok_ = false;
    return {};
  }
  std::string_view rest_;
  bool ok_ = true;
};

// `first`, the texts, and the subjects beside them (as many as the texts; missing ones empty).
std::string Many(Letter letter, long long first, const std::vector<std::string>& texts,
                 const std::vector<std::string>& subjects) {
  Payload payload(letter);
  payload.Number(first).Number(static_cast<long long>(texts.size()));
  for (const std::string& text : texts) payload.Field(text);
  for (std::size_t i = 0; i < texts.size(); ++i) payload.Field(i < subjects.size() ? subjects[i] : std::string());
  return payload.Framed();
}

// The subjects beside `count` texts, when the record holds them; empty ones otherwise.
std::vector<std::string> SubjectsBeside(Fields& fields, std::size_t count) {
  std::vector<std::string> subjects(count);
  if (!fields.More()) return subjects;
  for (std::string& subject : subjects) subject = fields.Text();
  return subjects;
}

// Checked before a number is used as an index into the three queues or cast to a RequestKind.
bool ValidQueue(long long queue) { return queue >= 0 && queue <= 2; }

// Applies one record; false when it makes no sense (a record of another program, a queue that
// does not exist), which ends the replay as a torn record would.
bool Apply(std::string_view payload, Replayed& state) {
  if (payload.empty()) return false;
  Fields fields(payload);
  switch (payload[0]) {
    case kBegin:
      state = Replayed{};
      state.found = true;
      return true;
    case kInsert: {
      const long long queue = fields.Number();
      const long long index = fields.Number();
      std::string text = fields.Text();
      std::string subject = fields.More() ? fields.Text() : std::string();
      if (!fields.Ok() || !ValidQueue(queue)) return false;
      auto& items = state.queues[static_cast<std::size_t>(queue)];
      auto& subjects = state.subjects[static_cast<std::size_t>(queue)];
      const auto at = static_cast<std::size_t>(std::clamp<long long>(index, 0, static_cast<long long>(items.size())));
      items.insert(items.begin() + static_cast<std::ptrdiff_t>(at), std::move(text));
      subjects.insert(subjects.begin() + static_cast<std::ptrdiff_t>(at), std::move(subject));
      return true;
    }
    case kRemove: {
      const long long queue = fields.Number();
      const long long index = fields.Number();
      if (!fields.Ok() || !ValidQueue(queue)) return false;
      auto& items = state.queues[static_cast<std::size_t>(queue)];
      auto& subjects = state.subjects[static_cast<std::size_t>(queue)];
      if (index >= 0 && index < static_cast<long long>(items.size())) {
        items.erase(items.begin() + index);
        subjects.erase(subjects.begin() + index);
      }
      return true;
    }
    case kReset: {
      const long long queue = fields.Number();
      std::vector<std::string> items = fields.Texts();
      std::vector<std::string> subjects = SubjectsBeside(fields, items.size());
      if (!fields.Ok() || !ValidQueue(queue)) return false;
      state.queues[static_cast<std::size_t>(queue)] = std::move(items);
      state.subjects[static_cast<std::size_t>(queue)] = std::move(subjects);
      return true;
    }
    case kMails:
      state.mailsSent = fields.Text();
      if (state.inFlight && state.inFlight->pressed) state.inFlight->counted = true;
      return fields.Ok();
    case kLists:
      state.listsSent = static_cast<std::int16_t>(fields.Number());
      if (state.inFlight && state.inFlight->pressed) state.inFlight->counted = true;
      return fields.Ok();
    case kTaken: {
      const long long kind = fields.Number();
      std::vector<std::string> entries = fields.Texts();
      std::vector<std::string> subjects = SubjectsBeside(fields, entries.size());
      if (!fields.Ok() || !ValidQueue(kind)) return false;
      state.inFlight = InFlight{static_cast<RequestKind>(kind), std::move(entries), std::move(subjects), false};
      return true;
    }
    case kPressed:
      if (state.inFlight) state.inFlight->pressed = true;
      return true;
    case kReturned: {
      const long long kind = fields.Number();
      if (!fields.Ok()) return false;
      if (state.inFlight && QueueOf(state.inFlight->kind) == kind) state.inFlight.reset();
      return true;
    }
    case kEnded: {
      const long long kind = fields.Number();
      if (!fields.Ok()) return false;
      if (state.inFlight && QueueOf(state.inFlight->kind) == kind) state.inFlight.reset();
      return true;
    }
    case kStoring: {
      FoldedTotals totals;
      totals.mails = fields.Text();
      totals.lists = static_cast<std::int16_t>(fields.Number());
      const long long orderly = fields.Number();
      if (!fields.Ok()) return false;
      state.totalsUnstored = totals;
      state.orderlyEnd = state.orderlyEnd || orderly != 0;
      return true;
    }
    case kStored:
      state.totalsUnstored.reset();
      return true;
    default:
      return false;
  }
}

}  // namespace

std::string Begin() { return Payload(kBegin).Framed(); }

std::string QueueInsert(int queue, int index, std::string_view text, std::string_view subject) {
  return Payload(kInsert).Number(queue).Number(index).Field(text).Field(subject).Framed();
}

std::string QueueRemove(int queue, int index) { return Payload(kRemove).Number(queue).Number(index).Framed(); }

std::string QueueReset(int queue, const std::vector<std::string>& items, const std::vector<std::string>& subjects) {
  return Many(kReset, queue, items, subjects);
}

std::string MailsSent(std::string_view caption) { return Payload(kMails).Field(caption).Framed(); }

std::string ListsSent(std::int16_t count) { return Payload(kLists).Number(count).Framed(); }

std::string Taken(RequestKind kind, const std::vector<std::string>& entries, const std::vector<std::string>& subjects) {
  return Many(kTaken, QueueOf(kind), entries, subjects);
}

std::string SendPressed() { return Payload(kPressed).Framed(); }

std::string Returned(RequestKind kind) { return Payload(kReturned).Number(QueueOf(kind)).Framed(); }

std::string Ended(RequestKind kind) { return Payload(kEnded).Number(QueueOf(kind)).Framed(); }

std::string StoringTotals(const FoldedTotals& totals, bool orderly) {
  return Payload(kStoring).Field(totals.mails).Number(totals.lists).Number(orderly ? 1 : 0).Framed();
}

std::string TotalsStored() { return Payload(kStored).Framed(); }

Replayed Replay(std::string_view fileBytes) {
  const ReadRecords read = ReadFramedRecords(fileBytes);
  Replayed state;
  // The frame reader may already have left out a torn tail; a record refused below sets the same
  // flag.
  bool dropped = read.tailDropped;
  for (const std::string& payload : read.payloads) {
    // Nothing counts before a beginning: a file that starts otherwise is not a journal.
    if ((!state.found && payload != std::string(1, kBegin)) || !Apply(payload, state)) {
      dropped = true;
      break;
    }
  }
  // Set after the loop because a beginning replaces the whole state and would wipe a flag set
  // earlier.
  state.tailDropped = dropped;
  return state;
}

}  // namespace torvin::journal
