#pragma once

#include "core/aol/ChatScanner.h"
#include "core/aol/RoomLines.h"
#include "core/winsys/EventLoop.h"
#include "core/winsys/WindowSystem.h"

namespace torvin {

// The chat scanner: while on, reads the chat room's text (its first "RICHCNTL") through the
// window system on a timer and raises one ChatLine per new "name:<tab>text" line, in order.
// Lines the client drops from the top are followed; lines said while off are never reported,
// since ScanOn takes the room as it stands as its starting point. Each instance has its own
// timer and its own view of the room, so several can run at once.
class RoomScanner final : public ChatScanner {
 public:
  static constexpr int kDefaultIntervalMs = 250;

  RoomScanner(WindowSystem& ws, EventLoop& loop, int intervalMs = kDefaultIntervalMs);
  RoomScanner(const RoomScanner&) = delete;
  RoomScanner& operator=(const RoomScanner&) = delete;

  void ScanOn() override;
  void ScanOff() override;
  bool Scanning() const override { return on_; }

  // Reads the room once and raises ChatLine for each new line (what the timer does).
  void Scan();

 private:
  // The room's text, or nothing when there is no chat room.
  std::optional<std::string> ReadRoom();

  WindowSystem& ws_;
  TimerHandle timer_;
  bool on_ = false;
  RoomLines lines_;
  // The text last read, whose lines lines_ holds: a reading that finds it unchanged has nothing new.
  std::string lastText_;
};

}  // namespace torvin
