#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace torvin {

// The Windows profile-file ("INI") semantics over the bytes of a file, the same on every
// platform. Section and key names match without regard to letter case, blanks around them
// ignored; a key line is `name=value`, blanks around the "=" and at both ends of the value
// dropped, and one pair of matching quotes (single or double) around the whole value removed.
// A line without "=" is no key. Only the first section of a name is searched and the first key
// of a name wins. CR LF, CR alone and LF alone all end a line.
//
// The file is in Windows-1252; names and values are UTF-8 on this side. A file that begins with
// the UTF-8 byte-order mark is read and written as UTF-8 instead.

// Longest value a read returns, in characters (the platform's 255-character buffer less its
// terminator).
inline constexpr std::size_t kProfileValueMax = 254;

// The value of `key` in `section`, cut to kProfileValueMax characters (and at a NUL byte, as the
// platform's reader stops there). Empty when the section or the key is missing.
std::string ReadProfileString(std::string_view file, std::string_view section, std::string_view key);

// The file's bytes after writing `value` under `key` in `section`:
// - an existing key keeps its line, its spelling and its line end; only the value after the "="
//   and its blanks is replaced;
// - a new key goes at the end of its section (after the section's last non-blank line);
// - a new section goes at the end of the file, with no blank line before it;
// - an empty file becomes "[section]" CR LF "key=value" CR LF.
// New lines end with CR LF; every other byte stays as it was. A value is written up to its first
// line break or NUL, the part the platform's reader would read back.
std::string WriteProfileString(std::string_view file, std::string_view section, std::string_view key,
                               std::string_view value);

}  // namespace torvin
