// The transcript's events about the program's own secondary windows.

#include "program/TranscriptWindows.h"

#include "program/Transcript.h"

namespace torvin {

namespace {

// Pairs a window's controls with its visibility. controls arrives by value and is moved on, so a
// temporary from the caller needs no deep copy.
Json Window(const WindowForm& form, Json controls) {
  return {{"visible", form.Visible()}, {"controls", std::move(controls)}};
}

}  // namespace

void Transcript::Window(Micros at, const std::string& name, const std::string& state) {
  Write(at, "window", {{"name", name}, {"state", state}});
}

// Describes the loaded windows only: an unloaded one has no key, while one that is loaded but
// hidden appears with visible false. Starting from an empty object makes the result {} and not
// null when none is loaded.
Json WindowsJson(Server& server) {
  Json windows = Json::object();
  StatisticsWindow& stats = server.statistics();
  // The window keys, and those of the controls a script can act on, match the names in
  // WindowControls.cpp; a renaming has to be made in both places.
  if (stats.Form().Loaded()) {
    windows["Stats"] = Window(stats.Form(), {{"Label1", stats.Label1.Caption()},
                                             {"Label3", stats.Label3.Caption()},
                                             {"Reset", stats.Reset.Caption()},
                                             {"Brag", stats.Brag.Caption()},
                                             {"Label4", stats.Label4.Caption()},
                                             {"Label6", stats.Label6.Caption()},
                                             {"Reset1", stats.Reset1.Caption()},
                                             {"Brag1", stats.Brag1.Caption()}});
  }
  ChatMessages& messages = server.chatMessages();
  if (messages.Loaded()) {
    // The list goes in whole, entry by entry; the buttons give their current captions.
    windows["Messages"] = Window(messages.Form(), {{"MessageText", messages.MessageText().Text()},
                                                   {"Add", messages.Add().Caption()},
                                                   {"List1", messages.List1().Items()},
                                                   {"Save", messages.SaveButton().Caption()}});
  }
  BanOptions& ban = server.banOptions();
  if (ban.Loaded()) {
    // Check values turn into booleans, true for exactly 1 and false for 0 or another value.
    windows["Ban"] = Window(ban.Form(), {{"Check2", ban.Check2().Value() == 1},
                                         {"Check3", ban.Check3().Value() == 1},
                                         {"Combo1", ban.Combo1().Text()},
                                         {"Label1", ban.Label1().Caption()}});
  }
  ChatRoomWindow& room = server.chatRoom();
  if (room.Form().Loaded()) {
    windows["ChatRoom"] = Window(room.Form(), {{"Text1", room.Text1.Text()},
                                               {"Text2", room.Text2.Text()},
                                               {"SendMe", room.SendMe.Caption()}});
  }
  return windows;
}

}  // namespace torvin
