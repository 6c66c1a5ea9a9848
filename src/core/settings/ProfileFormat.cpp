#include "core/settings/ProfileFormat.h"

#include <optional>
#include <vector>

#include "core/util/Text.h"

namespace torvin {

namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kLineEnd = "\r\n";

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

enum class LineKind { Blank, Section, Key, Other };

// One line of the file, as byte positions into it.
struct Line {
  std::size_t begin = 0;
  std::size_t end = 0;   // one past the line's last byte, before its line end
  std::size_t next = 0;  // the first byte of the next line (== end at the end of the file)
  LineKind kind = LineKind::Other;
  std::string_view name;    // section or key name, blanks trimmed
  std::size_t valueAt = 0;  // key lines: the value's first byte (after the "=" and its blanks)
};

Line Classify(std::string_view file, std::size_t begin, std::size_t end, std::size_t next) {
  Line line;
  line.begin = begin;
  line.end = end;
  line.next = next;
  const std::string_view text = file.substr(begin, end - begin);
  const std::string_view trimmed = TrimBlanks(text);
  if (trimmed.empty()) {
    line.kind = LineKind::Blank;
    return line;
  }
  if (trimmed.front() == '[') {
    // The last `]` closes the name, so `[a]b]` names `a]b`, and text after it is ignored. Without
    // a `]` the line falls through and may still be a key: `[a=b` has the name `[a`.
    const std::size_t close = trimmed.rfind(']');
    if (close != std::string_view::npos) {
      line.kind = LineKind::Section;
      line.name = TrimBlanks(trimmed.substr(1, close - 1));
      return line;
    }
  }
  const std::size_t equals = text.find('=');
  if (equals == std::string_view::npos) return line;
  line.kind = LineKind::Key;
  line.name = TrimBlanks(text.substr(0, equals));
  std::size_t valueAt = equals + 1;
  while (valueAt < text.size() && IsBlank(text[valueAt])) ++valueAt;
  // Positions in `text` are relative to the line. For `a = 1` beginning at byte 10, the `=` is at
  // 2, the value at 4, and valueAt becomes 14; with no value it equals `end`.
  line.valueAt = begin + valueAt;
  return line;
}

// The file split into lines, after the byte-order mark when there is one.
struct Parsed {
  bool utf8 = false;
  std::size_t contentBegin = 0;
  std::vector<Line> lines;
};

Parsed Parse(std::string_view file) {
  Parsed parsed;
  if (file.substr(0, kUtf8Mark.size()) == kUtf8Mark) {
    parsed.utf8 = true;
    parsed.contentBegin = kUtf8Mark.size();
  }
  std::size_t pos = parsed.contentBegin;
  while (pos < file.size()) {
    std::size_t end = pos;
    while (end < file.size() && file[end] != '\r' && file[end] != '\n') ++end;
    std::size_t next = end;
    if (next < file.size()) {
      // CR LF must count as one line end; taken as two, it would add a blank line after each line.
      const bool crLf = file[next] == '\r' && next + 1 < file.size() && file[next + 1] == '\n';
      next += crLf ? 2 : 1;
    }
    parsed.lines.push_back(Classify(file, pos, end, next));
    pos = next;
  }
  return parsed;
}

std::string ToUtf8(std::string_view bytes, bool utf8) { return utf8 ? std::string(bytes) : Cp1252ToUtf8(bytes); }

std::string FromUtf8(std::string_view text, bool utf8) { return utf8 ? std::string(text) : Utf8ToCp1252(text); }

bool NameIs(std::string_view raw, std::string_view wanted, bool utf8) {
  return EqualsNoCase(ToUtf8(raw, utf8), wanted);
}

// Where a section's lines are: the header's index and one past its last line.
struct SectionSpan {
  std::size_t header;
  std::size_t end;
};

std::optional<SectionSpan> FindSection(const Parsed& parsed, std::string_view section) {
  const std::vector<Line>& lines = parsed.lines;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].kind != LineKind::Section || !NameIs(lines[i].name, section, parsed.utf8)) continue;
    std::size_t end = i + 1;
    while (end < lines.size() && lines[end].kind != LineKind::Section) ++end;
    return SectionSpan{i, end};
  }
  return std::nullopt;
}

const Line* FindKey(const Parsed& parsed, SectionSpan span, std::string_view key) {
  for (std::size_t i = span.header + 1; i < span.end; ++i) {
    const Line& line = parsed.lines[i];
    if (line.kind == LineKind::Key && NameIs(line.name, key, parsed.utf8)) return &line;
  }
  return nullptr;
}

std::string_view Unquote(std::string_view value) {
  // A lone quote is too short to be a pair and stays; `""a""` loses just its outer pair.
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
    return value.substr(1, value.size() - 2);
  }
  return value;
}

// The text a value is written as: encoded for the file and ended before any line break or NUL.
std::string EncodeValue(std::string_view value, bool utf8) {
  std::string bytes = FromUtf8(value, utf8);
  // The explicit length 3 keeps the NUL in the set; without it the literal would end before the
  // NUL.
  const std::size_t stop = bytes.find_first_of(std::string_view("\r\n\0", 3));
  if (stop != std::string::npos) bytes.resize(stop);
  return bytes;
}

bool EndsWithLineEnd(std::string_view text) { return !text.empty() && (text.back() == '\r' || text.back() == '\n'); }

}  // namespace

std::string ReadProfileString(std::string_view file, std::string_view section, std::string_view key) {
  const Parsed parsed = Parse(file);
  const std::optional<SectionSpan> span = FindSection(parsed, section);
  if (!span) return {};
  const Line* line = FindKey(parsed, *span, key);
  if (!line) return {};
  // Blanks are trimmed before the quotes come off, so blanks inside the quotes survive.
  std::string_view value = Unquote(TrimBlanks(file.substr(line->valueAt, line->end - line->valueAt)));
  std::string text;
  if (parsed.utf8) {
    text = CharSubstr(value, 0, kProfileValueMax);
  } else {
    // One byte is one character in Windows-1252, so cutting bytes before decoding keeps the limit
    // in characters.
    text = Cp1252ToUtf8(value.substr(0, kProfileValueMax));
  }
  if (const std::size_t nul = text.find('\0'); nul != std::string::npos) text.resize(nul);
  return text;
}

std::string WriteProfileString(std::string_view file, std::string_view section, std::string_view key,
                               std::string_view value) {
  const Parsed parsed = Parse(file);
  const std::string keyLine =
      EncodeValue(key, parsed.utf8) + "=" + EncodeValue(value, parsed.utf8) + std::string(kLineEnd);
  const std::optional<SectionSpan> span = FindSection(parsed, section);

  if (!span) {
    std::string out(file);
    // An empty file, or one holding just the mark, gets no line end in front; an unfinished last
    // line is ended first so that the header starts on its own line.
    if (out.size() > parsed.contentBegin && !EndsWithLineEnd(out)) out += kLineEnd;
    out += "[" + EncodeValue(section, parsed.utf8) + "]" + std::string(kLineEnd) + keyLine;
    return out;
  }

  if (const Line* line = FindKey(parsed, *span, key)) {
    // For `Handle = old` at the start of a file, bytes 0 to 8 are kept, 9 to 11 give way to the
    // new value, and the copy resumes at 12 with the old line end.
    std::string out(file.substr(0, line->valueAt));
    out += EncodeValue(value, parsed.utf8);
    out += file.substr(line->end);
    return out;
  }

  // After the section's last non-blank line: blank lines that part it from the next section stay
  // where they are.
  std::size_t last = span->header;
  for (std::size_t i = span->header + 1; i < span->end; ++i) {
    if (parsed.lines[i].kind != LineKind::Blank) last = i;
  }
  // With `[A]`, `x=1`, a blank line and `[B]`, all ended by CR LF, `last` is 1 and a new key for A
  // goes in at byte 10, ahead of the blank line.
  const Line& after = parsed.lines[last];
  std::string out(file.substr(0, after.next));
  // Equal positions mean the file's last line has no line end; the new key would otherwise join
  // that line.
  if (after.next == after.end) out += kLineEnd;
  out += keyLine;
  out += file.substr(after.next);
  return out;
}

}  // namespace torvin
