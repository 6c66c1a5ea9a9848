#include "core/aol/RoomScanner.h"

#include "core/aol/WindowMap.h"
#include "core/winsys/WindowOps.h"

namespace torvin {

RoomScanner::RoomScanner(WindowSystem& ws, EventLoop& loop, int intervalMs)
    : ws_(ws), timer_(loop.AddTimer(intervalMs, [this] { Scan(); })) {}

std::optional<std::string> RoomScanner::ReadRoom() {
  const Hwnd room = aolwin::ChatRoom(ws_);
  if (room == 0) return std::nullopt;
  return GetText(ws_, aolwin::Child(ws_, room, "RICHCNTL"));
}

void RoomScanner::ScanOn() {
  if (on_) return;
  lastText_ = ReadRoom().value_or(std::string());
  lines_.Reset(RoomLines::Split(lastText_));
  on_ = true;
  timer_.SetEnabled(true);
}

void RoomScanner::ScanOff() {
  on_ = false;
  timer_.SetEnabled(false);
}

void RoomScanner::Scan() {
  if (!on_) return;
  // Without a room (the client restarting, say) the last reading stays the starting point.
  auto now = ReadRoom();
  if (!now || *now == lastText_) return;
  lastText_ = std::move(*now);
  std::string name;
  std::string text;
  for (const std::string& line : lines_.Update(RoomLines::Split(lastText_))) {
    // A handler may switch the scanner off; the rest of this reading then goes unreported.
    if (!on_) return;
    if (SplitChatLine(line, name, text) && ChatLine) ChatLine(name, text);
  }
}

}  // namespace torvin
