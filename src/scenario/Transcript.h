#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/control/MainState.h"
#include "core/forms/MenuForm.h"
#include "core/util/Time.h"
#include "scenario/Json.h"
#include "scenario/ScriptedDialogs.h"

namespace torvin {

struct TranscriptMail {
  std::string from;
  std::vector<std::string> to;
  std::vector<std::string> cc;
  std::string subject;
  std::string body;
};

// The client's side of the final state: the subjects of its Incoming/Saved Mail folder, top
// first, and whether it accepts instant messages.
struct TranscriptClient {
  std::vector<std::string> flashmail;
  bool ims = true;
};

// Where a transcript's lines go: each call is one whole line, its line break included, to be kept
// at once so that a stopped run leaves a readable file.
using TranscriptSink = std::function<void(std::string_view line)>;

// What a run showed, as JSON Lines: one object per event, each with "t" (virtual seconds) and
// "event", written as it happens.
class Transcript {
 public:
  explicit Transcript(TranscriptSink sink) : sink_(std::move(sink)) {}

  void Room(Micros at, const std::string& from, const std::string& text);
  void Mail(Micros at, const TranscriptMail& mail);
  void Status(Micros at, const std::string& text);
  // Something the program did that the real client would have punished (see sim::ClientEvent).
  void Fault(Micros at, const std::string& where, const std::string& text);
  void Dialog(Micros at, const DialogRecord& dialog);
  // One of the program's windows was shown, hidden or unloaded (`state` as the event says it).
  void Window(Micros at, const std::string& name, const std::string& state);
  // A pop-up menu opened at (x, y) in the main window's coordinates (twips), with its visible
  // items top to bottom.
  void Popup(Micros at, const MenuItem& popup, int x, int y);
  // The last event: the work lists, the counters, the menu, the settings file's text, the main
  // window `main` as it was when the run stopped, the client's folder and instant-message switch
  // (where the program sees the client), and the loaded secondary windows (`windows`, see
  // WindowsJson).
  void State(Micros at, const MainState& state, const FormModel& main, MenuForm& menu, const std::string& settingsText,
             const std::optional<TranscriptClient>& client, const Json& windows);
  // The client's folder and instant-message switch, written by the program that runs the client
  // when the server's program does not see them.
  void Client(Micros at, const TranscriptClient& client);

 private:
  void Write(Micros at, std::string_view event, const Json& body);
  TranscriptSink sink_;
};

}  // namespace torvin
