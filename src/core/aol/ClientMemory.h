#pragma once

#include <cstddef>
#include <cstdint>

namespace torvin::client_memory {

// The chat room's member list as the AOL 5.0 client keeps it in its own memory. The client is a
// 32-bit program: its addresses are 32 bits wide, whatever the width of the program that reads
// them. Each list item's data is the address of an item record; the item record holds the address
// of the member's record; the member record holds the screen name, 16 single-byte characters
// (Windows-1252), NUL-ended when shorter. The fields before those are the client's own.
struct ItemRecord {
  std::uint8_t listFields[24];
  std::uint32_t member;
};

struct MemberRecord {
  std::uint8_t flags[6];
  char name[16];
};

static_assert(offsetof(ItemRecord, member) == 24 && sizeof(ItemRecord::member) == 4);
static_assert(offsetof(MemberRecord, name) == 6 && sizeof(MemberRecord::name) == 16);

inline constexpr std::uint32_t kMemberAddressOffset = offsetof(ItemRecord, member);
inline constexpr std::uint32_t kAddressBytes = sizeof(ItemRecord::member);
inline constexpr std::uint32_t kNameOffset = offsetof(MemberRecord, name);
inline constexpr std::uint32_t kNameBytes = sizeof(MemberRecord::name);

}  // namespace torvin::client_memory
