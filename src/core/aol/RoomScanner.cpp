#include "aol/RoomScanner.h"

#include "aol/WindowMap.h"
#include "winsys/WindowOps.h"

namespace torvin {

RoomScanner::RoomScanner(WindowSystem& ws, EventLoop& loop, int intervalMs)
    : ws_(ws), loop_(loop), timer_(loop.AddTimer(intervalMs, [this] { Scan(); })) {}

// Timers live as long as the loop: a disabled one never calls back into a scanner that is gone.
RoomScanner::~RoomScanner() { loop_.SetTimerEnabled(timer_, false); }

std::optional<std::vector<std::string>> RoomScanner::ReadRoom() {
  const Hwnd room = aolwin::ChatRoom(ws_);
  if (room == 0) return std::nullopt;
  return RoomLines::Split(GetText(ws_, aolwin::Child(ws_, room, "RICHCNTL")));
}

void RoomScanner::ScanOn() {
  if (on_) return;
  lines_.Reset(ReadRoom().value_or(std::vector<std::string>{}));
  on_ = true;
  loop_.SetTimerEnabled(timer_, true);
}

void RoomScanner::ScanOff() {
  on_ = false;
  loop_.SetTimerEnabled(timer_, false);
}

void RoomScanner::Scan() {
  if (!on_) return;
  // Without a room (the client restarting, say) the last reading stays the starting point.
  auto now = ReadRoom();
  if (!now) return;
  std::string name;
  std::string text;
  for (const std::string& line : lines_.Update(std::move(*now))) {
    // A handler may switch the scanner off; the rest of this reading then goes unreported.
    if (!on_) return;
    if (SplitChatLine(line, name, text) && ChatLine) ChatLine(name, text);
  }
}

}  // namespace torvin
