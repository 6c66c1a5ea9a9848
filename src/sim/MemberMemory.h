#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "core/aol/ClientMemory.h"
#include "wintree/WindowHost.h"

namespace torvin::sim {

// The people list's records in the client's memory, laid out as the 5.0 client keeps them:
// the list item's data is the address A of an item record; A + 24 holds the address B of the
// member record; B + 6 holds the screen name in 16 single-byte (Windows-1252) characters, ended
// by a NUL when shorter (a 16-character name fills all 16 bytes with no NUL).
class MemberMemory {
 public:
  static constexpr std::uint32_t kMemberOffset = client_memory::kMemberAddressOffset;
  static constexpr std::uint32_t kNameOffset = client_memory::kNameOffset;
  static constexpr std::uint32_t kNameBytes = client_memory::kNameBytes;

  // The address A of a member's records in the memory of process `processId`, written the first
  // time the process shows that member. A new process starts a fresh heap.
  std::uint32_t Record(WindowHost& tree, std::uint32_t processId, const std::string& name);

 private:
  static constexpr std::uint32_t kHeapStart = 0x01A40000;
  std::uint32_t Write(WindowHost& tree, const std::string& name);

  std::uint32_t processId_ = 0;
  std::uint32_t next_ = kHeapStart;
  std::map<std::string, std::uint32_t> records_;
};

}  // namespace torvin::sim
