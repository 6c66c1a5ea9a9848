/*
 * Turns what happens in a run into JSON Lines. Each event method builds a JSON body and hands it
 * to Write, which adds the time and event name and gives the sink one finished line. State draws
 * the largest body, from the main window's models, the menu, the settings text and, where it is
 * known, the client.
 */
#include "scenario/Transcript.h"

#include <charconv>

#include "scenario/Json.h"

namespace torvin {

namespace {

// A label's decimal text as a number; other text stays text.
Json NumberOrText(const std::string& text) {
  long long value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be used up: "12" becomes the number 12, while "12 left", an empty caption
  // or a number too large for long long stays text.
  if (!text.empty() && error == std::errc{} && end == text.data() + text.size()) return value;
  return text;
}

// A number in its shortest decimal form ("0", "0.5", "1").
Json Decimal(double value) {
  const auto whole = static_cast<long long>(value);
  // 1.0 survives the trip through an integer and is written as 1; 0.5 is cut to 0, differs, and
  // stays a fraction.
  if (static_cast<double>(whole) == value) return whole;
  return value;
}

// Items are keyed by name, not by position, so a reader finds one without knowing the menu's
// layout. Hidden items and separators are left out.
Json MenuJson(MenuForm& menu) {
  Json items = Json::object();
  for (MenuItem* item : menu.All()) {
    if (!item->visible || item->IsSeparator()) continue;
    items[item->name] = {{"caption", item->caption}, {"checked", item->checked}};
  }
  return items;
}

}  // namespace

void Transcript::Write(Micros at, std::string_view event, const Json& body) {
  // The line break is joined on before the call, so the sink gets the line in one piece.
  sink_(JsonEventLine(at, event, body) + '\n');
}

void Transcript::Room(Micros at, const std::string& from, const std::string& text) {
  Write(at, "room", {{"from", from}, {"text", text}});
}

void Transcript::Fault(Micros at, const std::string& where, const std::string& text) {
  Write(at, "fault", {{"where", where}, {"text", text}});
}

void Transcript::Mail(Micros at, const TranscriptMail& mail) {
  Write(at, "mail",
        {{"from", mail.from}, {"to", mail.to}, {"cc", mail.cc}, {"subject", mail.subject}, {"body", mail.body}});
}

void Transcript::Status(Micros at, const std::string& text) { Write(at, "status", {{"text", text}}); }

void Transcript::Dialog(Micros at, const DialogRecord& dialog) {
  const bool box = dialog.kind == DialogRecord::Kind::Box;
  Json body = {{"title", dialog.title}, {"text", dialog.text}, {"answer", dialog.answer}};
  // Only a prompt has a pre-filled answer, so a box's event lacks the key altogether.
  if (!box) body["filled"] = dialog.filled;
  body["topmost"] = dialog.topmost;
  Write(at, box ? "box" : "prompt", body);
}

void Transcript::Popup(Micros at, const MenuItem& popup, int x, int y) {
  Json items = Json::array();
  for (const MenuItem* item : popup.VisibleChildren()) {
    items.push_back(
        {{"name", item->name}, {"caption", item->caption}, {"checked", item->checked}, {"enabled", item->enabled}});
  }
  Write(at, "popup", {{"menu", popup.name}, {"x", x}, {"y", y}, {"items", items}});
}

void Transcript::State(Micros at, const MainState& state, const FormModel& main, MenuForm& menu,
                       const std::string& settingsText, const std::optional<TranscriptClient>& client,
                       const Json& windows) {
  // List5 and ListTotal are given as numbers, while the other lists give their entries. TTMail is
  // a label, so its caption goes through NumberOrText to come out as a number when it holds one.
  Json body = {
      {"List1", state.List1.Items()},
      {"List2", state.List2.Items()},
      {"List3", state.List3.Items()},
      {"List4", state.List4.Items()},
      {"Warning", state.Warning.Items()},
      {"List5", state.List5.Count()},
      {"ListTotal", state.ListTotal},
      {"TTMail", NumberOrText(state.TTMail.Caption())},
      {"ListsSent", static_cast<int>(state.ListsSent)},
      {"menu", MenuJson(menu)},
      {"settings", settingsText},
      {"Status", state.Status.Caption()},
      {"Start", state.Start.Caption()},
      {"RestartCount", state.RestartCount},
      {"DeleteCount", state.DeleteCount},
      {"ChatQueue", state.chatQueue.Lines()},
      {"Main", {{"visible", main.visible}, {"topmost", main.topmost}, {"minimized", main.minimized}}},
      {"Speed", Decimal(state.Speed)},
      {"ListsInterval", state.Lists.Interval()},
  };
  // Without a client both keys are missing rather than empty, so an unknown folder can't be
  // mistaken for an empty one. They are the same keys that Client writes.
  if (client) {
    body["Flashmail"] = client->flashmail;
    body["IMs"] = client->ims;
  }
  body["windows"] = windows;
  Write(at, "state", body);
}

void Transcript::Client(Micros at, const TranscriptClient& client) {
  Write(at, "client", {{"Flashmail", client.flashmail}, {"IMs", client.ims}});
}

}  // namespace torvin
