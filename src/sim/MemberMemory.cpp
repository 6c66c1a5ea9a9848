#include "sim/MemberMemory.h"

#include <vector>

#include "core/util/Text.h"

namespace torvin::sim {

namespace {
constexpr std::uint32_t kItemRecordSize = 32;
constexpr std::uint32_t kMemberRecordSize = 40;
}  // namespace

std::uint32_t MemberMemory::Record(WindowHost& tree, std::uint32_t processId, const std::string& name) {
  if (processId != processId_) {
    processId_ = processId;
    next_ = kHeapStart;
    records_.clear();
  }
  auto [found, added] = records_.try_emplace(name, 0);
  if (added) found->second = Write(tree, name);
  return found->second;
}

std::uint32_t MemberMemory::Write(WindowHost& tree, const std::string& name) {
  const std::uint32_t processId = processId_;
  const std::uint32_t item = next_;
  const std::uint32_t member = item + kItemRecordSize;
  next_ = member + kMemberRecordSize;

  // The item record: a few fields of the list's own, then the member pointer.
  std::vector<std::uint8_t> itemBytes(kItemRecordSize, 0);
  itemBytes[0] = 0x01;
  itemBytes[4] = 0xA5;
  tree.WriteMemory(processId, item, itemBytes);
  tree.WriteMemory32(processId, item + kMemberOffset, member);

  // The member record: flags, then the name, NUL-padded when shorter than 16 bytes.
  std::vector<std::uint8_t> memberBytes(kMemberRecordSize, 0);
  memberBytes[0] = 0x02;
  const std::string bytes = Utf8ToCp1252(name);
  for (std::uint32_t i = 0; i < kNameBytes && i < bytes.size(); ++i) {
    memberBytes[kNameOffset + i] = static_cast<std::uint8_t>(bytes[i]);
  }
  // What follows the name field is not a NUL, so a reader that runs past 16 bytes would notice.
  memberBytes[kNameOffset + kNameBytes] = 0x7F;
  tree.WriteMemory(processId, member, memberBytes);
  return item;
}

}  // namespace torvin::sim
