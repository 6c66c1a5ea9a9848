/*
 * Keeps the room's crowd and mirrors it, with the recent lines, into the client's room window.
 * Join and Leave change the member lists and rebuild the people list, while Say and the Send
 * button both end in Show, which redraws the whole text and logs the line. The members outlive the
 * window, so they can change while it is closed and appear when EnterNow builds the next one.
 */
#include "sim/ChatRoom.h"

#include <algorithm>
#include <cctype>

#include "sim/AolClient.h"

namespace torvin::sim {

namespace {
constexpr const char* kLineBreak = "\r\n";

// A formatting tag: "<" or "</", a letter, then anything but angle brackets up to ">".
size_t TagLength(const std::string& text, size_t at) {
  // Returns the tag's whole length, or 0 when the "<" is plain text. For "</b>" at 0, i passes the
  // slash to the letter at 2, finds ">" at 3 and gives 3 - 0 + 1 = 4; "<3" gives 0 because no
  // letter follows.
  size_t i = at + 1;
  if (i < text.size() && text[i] == '/') ++i;
  // The cast is needed because isalpha is undefined for negative values, which a plain char above
  // 127 can have.
  if (i >= text.size() || !std::isalpha(static_cast<unsigned char>(text[i]))) return 0;
  for (; i < text.size(); ++i) {
    // In "<b <i>" the first "<" therefore stays as text and only "<i>" is taken out.
    if (text[i] == '<') return 0;
    if (text[i] == '>') return i - at + 1;
  }
  return 0;
}
}  // namespace

ChatRoom::ChatRoom(AolClient& client) : core_(client.core()) {}

std::string ChatRoom::Shown(const std::string& text) {
  std::string shown;
  for (size_t i = 0; i < text.size();) {
    const size_t tag = text[i] == '<' ? TagLength(text, i) : 0;
    if (tag > 0) {
      i += tag;
    } else {
      shown += text[i++];
    }
  }
  return shown;
}

bool ChatRoom::open() const { return core_.Exists(window_); }

bool ChatRoom::HasMember(const std::string& name) const {
  return std::find(memberKeys_.begin(), memberKeys_.end(), NormalName(name)) != memberKeys_.end();
}

void ChatRoom::Enter(const std::string& room) {
  core_.OpenLater(WindowKind::ChatRoom, core_.options.latencies.enterRoom, [this, room] {
    // The core drops this action only if the program has ended, so a sign-off during the wait has
    // to be checked here.
    if (core_.signedOn) EnterNow(room);
  });
}

void ChatRoom::EnterNow(const std::string& room) {
  if (room.empty() || (open() && name_ == room)) return;
  CloseWindow();
  name_ = room;
  lines_.clear();
  // The callback clears window_ however the window goes, so a room closed by WM_CLOSE also counts
  // as left.
  window_ = core_.Open(core_.mdi, "AOL Child", room, {}, [this] { window_ = 0; });
  text_ = core_.Control(window_, "RICHCNTL");
  people_ = core_.Control(window_, "_AOL_Listbox");
  count_ = core_.Control(window_, "_AOL_Static");
  core_.Control(window_, "_AOL_Icon", "Notify AOL");
  core_.Control(window_, "_AOL_Combobox", "10");
  for (const char* style : {"Bold", "Italic", "Underline"}) core_.Control(window_, "_AOL_Icon", style);
  input_ = core_.Control(window_, "RICHCNTL");
  core_.Button(window_, "_AOL_Icon", "Send", [this] { SendPressed(); });
  for (const char* extra : {"People Here", "Member Profile", "Chat Preferences", "Chat Help"}) {
    core_.Control(window_, "_AOL_Icon", extra);
  }
  FillPeople();
  core_.log.Add({core_.Now(), ClientEvent::Kind::Session, "", "entered room " + room, {}, {}});
}

void ChatRoom::CloseWindow() {
  core_.Close(window_);
  window_ = 0;
}

void ChatRoom::FillPeople() {
  if (!open()) return;
  auto& items = core_.tree.Items(people_);
  items.clear();
  std::vector<std::string> here = members_;
  // The client's own name is not in members_ and is added only for display: two members show as "3
  // people here".
  here.push_back(core_.options.screenName);
  for (const auto& member : here) items.push_back({"", memory_.Record(core_.tree, core_.processId, member)});
  core_.tree.SetCaption(count_, std::to_string(here.size()) + " people here");
}

void ChatRoom::Join(const std::string& name) {
  if (name.empty() || HasMember(name) || SameName(name, core_.options.screenName)) return;
  members_.push_back(name);
  memberKeys_.push_back(NormalName(name));
  core_.log.Add({core_.Now(), ClientEvent::Kind::Joined, name, "", {}, {}});
  FillPeople();
}

void ChatRoom::Leave(const std::string& name) {
  const auto key = std::find(memberKeys_.begin(), memberKeys_.end(), NormalName(name));
  if (key == memberKeys_.end()) return;
  const auto found = members_.begin() + (key - memberKeys_.begin());
  // Logged before the erase, which invalidates found. The stored spelling is logged, not the one
  // the caller passed.
  core_.log.Add({core_.Now(), ClientEvent::Kind::Left, *found, "", {}, {}});
  members_.erase(found);
  memberKeys_.erase(key);
  FillPeople();
}

void ChatRoom::Say(const std::string& name, const std::string& text) {
  Join(name);
  // Join refuses an empty name and the client's own, so such a speaker is still no member here and
  // the line is dropped.
  if (HasMember(name)) Show(name, text);
}

void ChatRoom::SendPressed() {
  if (!core_.signedOn || !open()) return;
  const std::string text = core_.tree.TextOf(input_);
  if (text.empty()) return;
  core_.tree.SetText(input_, "");
  // Remembered so that the echo is dropped if the room is closed or changed before it is due.
  const Hwnd window = window_;
  core_.After(core_.options.latencies.chatEcho, [this, window, text] {
    if (window == window_) Show(core_.options.screenName, text);
  });
}

void ChatRoom::Show(const std::string& speaker, const std::string& text) {
  if (!open()) return;
  const std::string shown = Shown(text);
  lines_.push_back(speaker + ":\t" + shown);
  while (static_cast<int>(lines_.size()) > std::max(1, core_.options.roomTextMaxLines)) lines_.pop_front();
  // The oldest lines have been dropped by now, with a limit below 1 treated as 1, so the newest
  // line is always shown.
  std::string all;
  for (const auto& line : lines_) {
    if (!all.empty()) all += kLineBreak;
    all += line;
  }
  core_.tree.SetText(text_, all);
  core_.log.Add({core_.Now(), ClientEvent::Kind::RoomLine, speaker, shown, {}, text});
}

}  // namespace torvin::sim
