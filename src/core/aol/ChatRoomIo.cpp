#include "core/aol/ChatRoomIo.h"

#include <algorithm>
#include <cstring>

#include "core/aol/ClientMemory.h"
#include "core/aol/WindowMap.h"
#include "core/util/Text.h"
#include "core/winsys/Messages.h"
#include "core/winsys/WindowOps.h"

namespace torvin {

namespace {
constexpr std::string_view kDecorationPrefix = "<font face=\"Tahoma\"></b>";
using client_memory::kAddressBytes;
using client_memory::kMemberAddressOffset;
using client_memory::kNameBytes;
using client_memory::kNameOffset;

// `size` bytes at `address`, NUL bytes where the read failed.
std::vector<std::uint8_t> ReadOrNul(WindowSystem& ws, ProcessHandle process, std::uint32_t address, std::size_t size) {
  // The result has the asked size even after a short read: 2 bytes read of 4 leave the last two
  // NUL.
  std::vector<std::uint8_t> bytes(size, 0);
  if (auto read = ws.ReadProcessMemory(process, address, size)) {
    std::copy_n(read->begin(), std::min(read->size(), size), bytes.begin());
  }
  return bytes;
}
}  // namespace

bool ChatRoomIo::ChatSend(const std::string& text) {
  WindowSystem& ws = ctx_.ws();
  EventLoop& loop = ctx_.loop();
  // Saying a line is one piece of work: no other handler may type into the room meanwhile, and
  // nothing that waits for the room may start inside it.
  EventLoop::Hold hold(loop);
  const Hwnd room = windows_.FindChatRoom();
  if (room == 0) return false;
  const Hwnd input = NthChild(ws, room, "RICHCNTL", 2);
  const Hwnd sendButton = StepSiblings(ws, aolwin::Child(ws, room, "_AOL_Icon"), 6);

  ws.SendTextMessage(input, msg::kSetText, 0, "");
  loop.PumpEvents();
  loop.PumpEvents();
  ws.SendTextMessage(input, msg::kSetText, 0,
                     std::string(kDecorationPrefix) + ctx_.window().ChatDecoration() + " " + ToLower(text));
  loop.PumpEvents();
  ClickIcon(ws, sendButton);
  loop.PumpEvents();

  // A room without its input line or send button took nothing.
  return input != 0 && sendButton != 0;
}

std::vector<std::string> ChatRoomIo::RoomMembers() {
  WindowSystem& ws = ctx_.ws();
  std::vector<std::string> members;
  const Hwnd people = FindChildByClass(ws, windows_.FindChatRoom(), "_AOL_Listbox");
  const std::uint32_t processId = people == 0 ? 0 : ws.WindowProcessId(people);
  const ProcessHandle process = processId == 0 ? 0 : ws.OpenProcess(processId);
  if (process == 0) return members;

  const std::string self = windows_.GetUser();
  const auto count = ws.SendMessage(people, msg::kListGetCount, 0, 0);
  for (std::intptr_t index = 0; index < count; ++index) {
    const auto itemRecord = static_cast<std::uint32_t>(ws.SendMessage(people, msg::kListGetItemData, index, 0));
    const auto pointer = ReadOrNul(ws, process, itemRecord + kMemberAddressOffset, kAddressBytes);
    const std::uint32_t memberRecord =
        static_cast<std::uint32_t>(pointer[0]) | (static_cast<std::uint32_t>(pointer[1]) << 8) |
        (static_cast<std::uint32_t>(pointer[2]) << 16) | (static_cast<std::uint32_t>(pointer[3]) << 24);
    const auto nameBytes = ReadOrNul(ws, process, memberRecord + kNameOffset, kNameBytes);
    const auto end = std::find(nameBytes.begin(), nameBytes.end(), std::uint8_t{0});
    const std::string name = Cp1252ToUtf8(std::string(nameBytes.begin(), end));

    if (!name.empty() && name != self) members.push_back(name);
  }
  ws.CloseProcess(process);
  return members;
}

}  // namespace torvin
