// Feeds arbitrary bytes to the settings reader and writer as a profile file, writes one key and
// checks that the write did only what it must: the key reads back as written, every other key
// reads as before, and no line of the old file was removed or merged with another.
//
// Input layout:
//   byte 0: bits 0-2 the key written, bit 3 the section ("Torvin" or "Other")
//   byte 1: n, the length of the value written
//   the next n bytes: the value (as UTF-8, possibly malformed)
//   the rest: the file

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/settings/ProfileFormat.h"
#include "core/settings/SettingsStore.h"
#include "core/util/Text.h"
#include "support/MemorySettingsStore.h"

namespace {

constexpr std::string_view kKeys[] = {"Mails", "Mails2", "Ascii", "Max Blocks", "Notify", "Message0", "x", ";c"};
constexpr std::string_view kSections[] = {"Torvin", "Other"};
constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

void Check(bool condition) {
  if (!condition) std::abort();
}

// The bytes of `before` that `after` no longer holds: the stretch between their common start and
// their common end.
std::string_view Removed(std::string_view before, std::string_view after) {
  std::size_t head = 0;
  while (head < before.size() && head < after.size() && before[head] == after[head]) ++head;
  std::size_t tail = 0;
  while (tail < before.size() - head && tail < after.size() - head &&
         before[before.size() - 1 - tail] == after[after.size() - 1 - tail]) {
    ++tail;
  }
  return before.substr(head, before.size() - head - tail);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2 || size > 1 << 16) return 0;
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::string_view key = kKeys[input[0] & 7];
  const std::string_view section = kSections[(input[0] >> 3) & 1];
  const std::size_t valueLength = std::min<std::size_t>(static_cast<unsigned char>(input[1]), size - 2);
  const std::string_view value = input.substr(2, valueLength);
  const std::string_view file = input.substr(2 + valueLength);

  for (std::string_view other : kKeys) {
    Check(torvin::CharCount(torvin::ReadProfileString(file, section, other)) <= torvin::kProfileValueMax);
  }

  const std::string after = torvin::WriteProfileString(file, section, key, value);

  // The key reads back as the same value written into an empty file of the same encoding.
  const std::string_view mark = file.substr(0, kUtf8Mark.size()) == kUtf8Mark ? kUtf8Mark : std::string_view();
  const std::string alone = torvin::WriteProfileString(mark, section, key, value);
  Check(torvin::ReadProfileString(after, section, key) == torvin::ReadProfileString(alone, section, key));

  // Every other key of both sections reads as before.
  for (std::string_view otherSection : kSections) {
    for (std::string_view other : kKeys) {
      if (otherSection == section && other == key) continue;
      Check(torvin::ReadProfileString(after, otherSection, other) ==
            torvin::ReadProfileString(file, otherSection, other));
    }
  }

  // Only a value was replaced or lines were added: no old line end went away.
  Check(Removed(file, after).find_first_of("\r\n") == std::string_view::npos);

  // The program's own access goes the same way through a store.
  torvin::MemorySettingsStore store{std::string(file)};
  torvin::WriteSetting(store, key, value);
  (void)torvin::ReadSetting(store, key);
  return 0;
}
