#include "core/intake/Entries.h"

#include "core/util/Numeric.h"
#include "core/util/Text.h"

namespace torvin {

namespace {

// The separating "-" of an entry, searched from byte `from` on.
struct Separator {
  bool found = false;
  std::size_t byte = 0;   // where the "-" is
  std::size_t chars = 0;  // code points in front of it
};

Separator FindSeparator(std::string_view entry, std::size_t from) {
  Separator sep;
  std::size_t at = entry.find('-', from);
  if (at == std::string_view::npos) return sep;
  sep.found = true;
  sep.byte = at;
  sep.chars = CharCount(entry.substr(0, at));
  return sep;
}

// Bytes taken by the first code point of the text (0 for empty text).
std::size_t FirstCharBytes(std::string_view text) { return text.empty() ? 0 : CharSubstr(text, 0, 1).size(); }

std::string NameBefore(std::string_view entry, const Separator& sep) {
  if (!sep.found || sep.chars < 1) return {};
  return CharSubstr(entry, 0, sep.chars - 1);
}

}  // namespace

bool ListContains(const ListBox& list, std::string_view text) { return list.ContainsNoCase(text); }

std::string StripSpaces(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    if (c != ' ') out.push_back(c);
  }
  return out;
}

std::string EntryName(std::string_view entry) { return NameBefore(entry, FindSeparator(entry, 0)); }

std::string EntryValue(std::string_view entry) {
  Separator sep = FindSeparator(entry, 0);
  if (!sep.found) return {};
  return std::string(entry.substr(sep.byte + 1));
}

double EntryNumber(std::string_view entry) { return NumericValue(EntryValue(entry)); }

std::string FindEntryName(std::string_view entry) {
  return NameBefore(entry, FindSeparator(entry, FirstCharBytes(entry)));
}

std::string FindEntryText(std::string_view entry) {
  Separator sep = FindSeparator(entry, FirstCharBytes(entry));
  if (!sep.found) return {};
  return CharSubstr(entry.substr(sep.byte + 1), 1);
}

Request RequestOfEntry(RequestKind kind, std::string_view entry) {
  if (kind == RequestKind::Find) return {FindEntryName(entry), FindEntryText(entry), {}};
  return {EntryName(entry), CharSubstr(EntryValue(entry), 1), {}};
}

long long MailNumber(std::string_view number) { return RoundHalfEven(NumericValue(number)); }

}  // namespace torvin
