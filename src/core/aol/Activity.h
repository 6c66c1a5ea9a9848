#pragma once

namespace torvin {

// What the server is at, as far as any of its decisions ask; the status line tells it in the
// words StatusText gives. Work that no decision asks about is told in its own words (Other).
enum class Activity {
  Idle,
  // Waiting for the client: its program is not running, or runs but is not signed on.
  ClientNotRunning,
  ClientSignedOff,
  // The serving steps that say lines in the room and wait for it to take them.
  SendingMail,
  FindingRequested,
  SendingFindRequest,
  ScrollingBot,
  ScrollingStats,
  SendingToChatroom,
  DeletingSentMail,
  Other,
};

// The status line's text for `activity`; empty for Other, whose text its step gives.
const char* StatusText(Activity activity);

// Whether `activity` is a serving step that waits for the room to take its lines.
bool WaitsForRoom(Activity activity);

// Whether the chat output holds back during `activity`: a mail being forwarded is not
// interrupted by a line said in the room.
inline bool HoldsChat(Activity activity) { return activity == Activity::SendingMail; }

// Whether `activity` is work of its own, which reports on the client itself; the rest is the
// server idle or waiting for the client.
inline bool AtWork(Activity activity) {
  return activity != Activity::Idle && activity != Activity::ClientNotRunning && activity != Activity::ClientSignedOff;
}

}  // namespace torvin
