#include "core/app/ServedMails.h"

#include <vector>

namespace torvin {

namespace {

// The fields of the CSV record that begins at `at`, unquoted; `at` moves past its line end. A
// quoted field may hold commas, quotes (doubled) and line ends. A record that the text ends in
// before its line end (torn) has no fields.
std::vector<std::string> NextRecord(std::string_view text, std::size_t& at) {
  std::vector<std::string> fields(1);
  bool quoted = false;
  while (at < text.size()) {
    const char c = text[at++];
    if (quoted) {
      if (c != '"') {
        fields.back() += c;
      } else if (at < text.size() && text[at] == '"') {
        fields.back() += '"';
        ++at;
      } else {
        quoted = false;
      }
    } else if (c == '"') {
      quoted = true;
    } else if (c == ',') {
      fields.emplace_back();
    } else if (c == '\n') {
      return fields;
    } else if (c != '\r') {
      fields.back() += c;
    }
  }
  return {};
}

}  // namespace

bool IsMailServed(const ServedRequest& request) {
  return request.kind == RequestKind::Mail &&
         (request.outcome == ServedOutcome::Sent || request.outcome == ServedOutcome::Dead);
}

void CountServedMails(std::string_view logBytes, MailsPerHour& hours) {
  // time,kind,requesters,item,outcome,subject
  constexpr std::size_t kTime = 0, kKind = 1, kOutcome = 4, kFields = 6;
  for (std::size_t at = 0; at < logBytes.size();) {
    const std::vector<std::string> fields = NextRecord(logBytes, at);
    if (fields.size() != kFields || fields[kKind] != "mail") continue;
    if (fields[kOutcome] != "sent" && fields[kOutcome] != "dead") continue;
    if (const std::optional<LocalHour> hour = LocalHourOf(fields[kTime])) hours.Count(*hour);
  }
}

}  // namespace torvin
