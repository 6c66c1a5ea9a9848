/*
 * Turns each ended request into a CSV line, appends it to a rolling file and reads that file back.
 * Add dates the request, tells onAdded, then builds the line through ServedLine and CsvField and
 * converts it to Windows-1252 just before the write. EndsWith rebuilds a line by the same steps,
 * so writing and comparing must change together.
 */
#include "core/app/ServedLog.h"

#include "core/app/RollingFile.h"
#include "core/util/Text.h"

namespace torvin {

namespace {

// CountServedMails looks for the words sent and dead when it reads the file back, so they must
// match there.
const char* OutcomeName(ServedOutcome outcome) {
  switch (outcome) {
    case ServedOutcome::Sent:
      return "sent";
    case ServedOutcome::Dead:
      return "dead";
    case ServedOutcome::Refused:
      return "refused";
    case ServedOutcome::Dropped:
      return "dropped";
    case ServedOutcome::Unknown:
      return "unknown";
  }
  return "";
}

// The characters that make a spreadsheet read a cell as a formula (or, for tab and carriage
// return, hide such a character behind blank space).
bool StartsLikeFormula(const std::string& text) {
  return !text.empty() && std::string_view("=+-@\t\r").find(text.front()) != std::string_view::npos;
}

}  // namespace

// The guard goes in before the quoting, so the apostrophe ends up inside the quotes: =A,B becomes
// "'=A,B".
std::string CsvField(const std::string& text) {
  const std::string guarded = StartsLikeFormula(text) ? "'" + text : text;
  if (guarded.find_first_of(",\"\r\n") == std::string::npos) return guarded;
  std::string quoted = "\"";
  for (char c : guarded) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + "\"";
}

std::string ServedLine(const std::string& time, const ServedRequest& request) {
  return time + "," + RequestKindName(request.kind) + "," + CsvField(request.requesters) + "," +
         CsvField(request.item) + "," + OutcomeName(request.outcome) + "," + CsvField(request.subject);
}

std::string ServedLogPathFor(const std::string& settingsPath) { return FileBesideSettings(settingsPath, "served.csv"); }

std::string ServedLog::FullPath() const { return RolledOverPath(path_); }

// ServedLine with an empty time begins with a comma, so the stored line is compared from its first
// comma on; the time itself must hold none.
bool ServedLog::EndsWith(const ServedRequest& request) {
  const std::optional<std::string> bytes = files_.Read(path_);
  // With fewer than two bytes, size() - 2 below would wrap round.
  if (!bytes || bytes->size() < 2) return false;
  // The last line, without its CR LF, and after its time.
  const std::string_view text(*bytes);
  const std::string_view last = text.substr(0, text.size() - 2);
  const std::size_t lineStart = last.rfind("\r\n");
  const std::string_view line = lineStart == std::string_view::npos ? last : last.substr(lineStart + 2);
  const std::size_t comma = line.find(',');
  return comma != std::string_view::npos && line.substr(comma) == Utf8ToCp1252(ServedLine({}, request));
}

std::string ServedLog::Contents() { return files_.Read(FullPath()).value_or("") + files_.Read(path_).value_or(""); }

void ServedLog::Add(const ServedRequest& request) {
  const std::string time = localTime_ ? localTime_() : std::string();
  if (onAdded) onAdded(time, request);
  const std::string line = Utf8ToCp1252(ServedLine(time, request)) + "\r\n";
  if (AppendRolling(files_, path_, kHeader, line, kRollOverBytes)) return;
  if (!failed_) {
    log_.Write("The log of served requests " + path_ + " cannot be written");
    trouble_.CannotWrite(KeptFile::ServedLog, path_);
  }
  // Never reset, so the trouble is told once, though later calls still try to write.
  failed_ = true;
}

}  // namespace torvin
