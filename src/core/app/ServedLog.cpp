#include "core/app/ServedLog.h"

#include "core/util/Text.h"

namespace torvin {

namespace {

const char* OutcomeName(ServedOutcome outcome) {
  switch (outcome) {
    case ServedOutcome::Sent: return "sent";
    case ServedOutcome::Dead: return "dead";
    case ServedOutcome::Refused: return "refused";
    case ServedOutcome::Dropped: return "dropped";
    case ServedOutcome::Unknown: return "unknown";
  }
  return "";
}

// The characters that make a spreadsheet read a cell as a formula (or, for tab and carriage
// return, hide such a character behind blank space).
bool StartsLikeFormula(const std::string& text) {
  return !text.empty() && std::string_view("=+-@\t\r").find(text.front()) != std::string_view::npos;
}

}  // namespace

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
  return time + "," + RequestKindName(request.kind) + "," + CsvField(request.requesters) + "," + CsvField(request.item) +
         "," + OutcomeName(request.outcome) + "," + CsvField(request.subject);
}

std::string ServedLogPathFor(const std::string& settingsPath) {
  const std::size_t nameAt = settingsPath.find_last_of("/\\");
  return (nameAt == std::string::npos ? std::string() : settingsPath.substr(0, nameAt + 1)) + "served.csv";
}

std::string ServedLog::FullPath() const {
  const std::string ending = ".csv";
  const std::string stem = path_.size() >= ending.size() && path_.compare(path_.size() - ending.size(), ending.size(), ending) == 0
                               ? path_.substr(0, path_.size() - ending.size())
                               : path_;
  return stem + "-1.csv";
}

bool ServedLog::EndsWith(const ServedRequest& request) {
  const std::optional<std::string> bytes = files_.Read(path_);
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
  const std::uint64_t size = files_.Size(path_);
  std::string bytes;
  if (size > 0 && size + line.size() > kRollOverBytes) {
    files_.Rename(path_, FullPath());
    bytes = kHeader;
  } else if (size == 0) {
    bytes = kHeader;
  }
  bytes += line;
  if (files_.Append(path_, bytes)) return;
  if (!failed_) log_.Write("The log of served requests " + path_ + " cannot be written");
  failed_ = true;
}

}  // namespace torvin
