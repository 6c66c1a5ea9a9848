#pragma once

#include <deque>
#include <string>
#include <vector>

#include "sim/ClientCore.h"
#include "sim/MemberMemory.h"

namespace torvin::sim {

class AolClient;

// The chat room: the members the host has in it, and the client's room window while it is in.
//
// The window is an "AOL Child" captioned with the room's name; its children in order:
// "RICHCNTL" (the room's text), "_AOL_Listbox" (the people here, owner-drawn: items have no text,
// their data points at the records of MemberMemory), "_AOL_Static" (the head count), then the
// "_AOL_Icon" that begins the chat toolbar, "_AOL_Combobox", three "_AOL_Icon", "RICHCNTL" (the
// input line), "_AOL_Icon" Send (the seventh window counting the first icon), more icons.
//
// The room text shows each line as the speaker, ":", a tab and the text with its formatting tags
// (such as <font ...> and </b>) taken out; lines are separated by "\r\n", and the oldest drop
// from the top beyond Options::roomTextMaxLines. Pressing Send takes the input line's text,
// empties it, and shows the line as the client's own after the echo latency.
//
// The crowd is the room's: whichever room the client enters, the same members are in it.
class ChatRoom {
 public:
  explicit ChatRoom(AolClient& client);

  // Enters `room` after the room latency (the address typed in the address box).
  void Enter(const std::string& room);
  void EnterNow(const std::string& room);
  void CloseWindow();
  bool open() const;
  const std::string& name() const { return name_; }
  const std::vector<std::string>& members() const { return members_; }
  bool HasMember(const std::string& name) const;

  void Join(const std::string& name);
  void Leave(const std::string& name);
  // A member's line; a name not in the room joins first.
  void Say(const std::string& name, const std::string& text);

  // The text as the room shows it: formatting tags taken out.
  static std::string Shown(const std::string& text);

 private:
  void Show(const std::string& speaker, const std::string& text);
  void FillPeople();
  void SendPressed();

  ClientCore& core_;
  MemberMemory memory_;
  std::vector<std::string> members_;
  std::vector<std::string> memberKeys_;  // NormalName of each member, in the same order
  std::deque<std::string> lines_;
  std::string name_;
  Hwnd window_ = 0;
  Hwnd text_ = 0;
  Hwnd people_ = 0;
  Hwnd count_ = 0;
  Hwnd input_ = 0;
};

}  // namespace torvin::sim
