// The transcript's events about the program's own secondary windows.

#include "program/TranscriptWindows.h"

#include "program/Json.h"
#include "program/Transcript.h"

namespace torvin {

namespace {

JsonObject Event(Micros at, const char* event) {
  JsonObject object;
  object.Seconds("t", static_cast<double>(at) / kMicrosPerSecond).String("event", event);
  return object;
}

std::string Window(const WindowForm& form, const JsonObject& controls) {
  return JsonObject().Bool("visible", form.Visible()).Raw("controls", controls.Text()).Text();
}

}  // namespace

void Transcript::Window(Micros at, const std::string& name, const std::string& state) {
  Write(Event(at, "window").String("name", name).String("state", state).Text());
}

std::string WindowsJson(Server& server) {
  JsonObject windows;
  StatisticsWindow& stats = server.statistics();
  if (stats.Form().Loaded()) {
    windows.Raw("Stats", Window(stats.Form(), JsonObject()
                                                  .String("Label1", stats.Label1.Caption())
                                                  .String("Label3", stats.Label3.Caption())
                                                  .String("Reset", stats.Reset.Caption())
                                                  .String("Brag", stats.Brag.Caption())
                                                  .String("Label4", stats.Label4.Caption())
                                                  .String("Label6", stats.Label6.Caption())
                                                  .String("Reset1", stats.Reset1.Caption())
                                                  .String("Brag1", stats.Brag1.Caption())));
  }
  ChatMessages& messages = server.chatMessages();
  if (messages.Loaded()) {
    windows.Raw("Messages", Window(messages.Form(), JsonObject()
                                                        .String("MessageText", messages.MessageText().Text())
                                                        .String("Add", messages.Add().Caption())
                                                        .Strings("List1", messages.List1().Items())
                                                        .String("Save", messages.SaveButton().Caption())));
  }
  BanOptions& ban = server.banOptions();
  if (ban.Loaded()) {
    windows.Raw("Ban", Window(ban.Form(), JsonObject()
                                              .Bool("Check2", ban.Check2().Value() == 1)
                                              .Bool("Check3", ban.Check3().Value() == 1)
                                              .String("Combo1", ban.Combo1().Text())
                                              .String("Label1", ban.Label1().Caption())));
  }
  ChatRoomWindow& room = server.chatRoom();
  if (room.Form().Loaded()) {
    windows.Raw("ChatRoom", Window(room.Form(), JsonObject()
                                                    .String("Text1", room.Text1.Text())
                                                    .String("Text2", room.Text2.Text())
                                                    .String("SendMe", room.SendMe.Caption())));
  }
  return windows.Text();
}

}  // namespace torvin
