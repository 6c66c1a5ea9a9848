/*
 * Turns the events of a run into JSON Lines, one object per line. The event methods start from
 * Event, which sets the time and the kind, add their own fields and hand the text to Write, the
 * one place here that touches out_. What goes in through Raw must already be JSON, so the small
 * helpers quote or format such values first.
 */
#include "program/Transcript.h"

#include <charconv>

#include "program/Json.h"

namespace torvin {

namespace {

// The time is in seconds with its fraction: an event one and a half seconds into the run gets a t
// of 1.5.
JsonObject Event(Micros at, const char* event) {
  JsonObject object;
  object.Seconds("t", static_cast<double>(at) / kMicrosPerSecond).String("event", event);
  return object;
}

// A label's decimal text as a number; other text stays text.
std::string NumberOrText(const std::string& text) {
  // The whole text has to parse: 12 gives the number 12, while +5, 12 with a space after it, or a
  // value too large for long long stays a quoted string.
  long long value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Printing the parsed value instead of copying the text matters, as JSON forbids leading zeros:
  // 007 comes out as 7.
  if (!text.empty() && error == std::errc{} && end == text.data() + text.size()) return std::to_string(value);
  return JsonQuote(text);
}

// A number in its shortest decimal form ("0", "0.5", "1").
std::string DecimalJson(double value) {
  char text[32];
  // to_chars adds no null terminator, so the string is built up to result.ptr.
  const auto result = std::to_chars(text, text + sizeof text, value);
  return std::string(text, result.ptr);
}

std::string MenuJson(MenuForm& menu) {
  JsonObject items;
  for (MenuItem* item : menu.All()) {
    // Hidden items and separators get no key, so a reader sees a missing key, not a flag, for an
    // item that is not shown.
    if (!item->visible || item->IsSeparator()) continue;
    items.Raw(item->name, JsonObject().String("caption", item->caption).Bool("checked", item->checked).Text());
  }
  return items.Text();
}

}  // namespace

void Transcript::Write(const std::string& line) {
  out_ << line << '\n';
  // Flushed after each event, so that finished lines have left the stream's buffer even if the run
  // later stops abruptly.
  out_.flush();
}

void Transcript::Room(Micros at, const std::string& from, const std::string& text) {
  Write(Event(at, "room").String("from", from).String("text", text).Text());
}

void Transcript::Fault(Micros at, const std::string& where, const std::string& text) {
  Write(Event(at, "fault").String("where", where).String("text", text).Text());
}

void Transcript::Mail(Micros at, const TranscriptMail& mail) {
  Write(Event(at, "mail")
            .String("from", mail.from)
            .Strings("to", mail.to)
            .Strings("cc", mail.cc)
            .String("subject", mail.subject)
            .String("body", mail.body)
            .Text());
}

void Transcript::Status(Micros at, const std::string& text) { Write(Event(at, "status").String("text", text).Text()); }

void Transcript::Dialog(Micros at, const DialogRecord& dialog) {
  const bool box = dialog.kind == DialogRecord::Kind::Box;
  JsonObject event = Event(at, box ? "box" : "prompt");
  event.String("title", dialog.title).String("text", dialog.text).String("answer", dialog.answer);
  // Only a prompt carries this field; a reader tells the two apart by the event name.
  if (!box) event.String("filled", dialog.filled);
  Write(event.Bool("topmost", dialog.topmost).Text());
}

void Transcript::Popup(Micros at, const MenuItem& popup, int x, int y) {
  std::string items;
  for (const MenuItem* item : popup.VisibleChildren()) {
    // The comma goes before every entry but the first, so a popup without visible children gives
    // [].
    if (!items.empty()) items += ',';
    items += JsonObject()
                 .String("name", item->name)
                 .String("caption", item->caption)
                 .Bool("checked", item->checked)
                 .Bool("enabled", item->enabled)
                 .Text();
  }
  Write(Event(at, "popup").String("menu", popup.name).Number("x", x).Number("y", y).Raw("items", "[" + items + "]").Text());
}

// List5 is recorded by its count alone, while the other lists give their entries.
void Transcript::State(Micros at, const MainState& state, const FormModel& main, MenuForm& menu,
                       const std::string& settingsText, const std::optional<TranscriptClient>& client,
                       const std::string& windows) {
  JsonObject object = Event(at, "state");
  object
            .Strings("List1", state.List1.Items())
            .Strings("List2", state.List2.Items())
            .Strings("List3", state.List3.Items())
            .Strings("List4", state.List4.Items())
            .Strings("Warning", state.Warning.Items())
            .Number("List5", state.List5.Count())
            .Number("ListTotal", state.ListTotal)
            .Raw("TTMail", NumberOrText(state.TTMail.Caption()))
            .Number("ListsSent", state.ListsSent)
            .Raw("menu", MenuJson(menu))
            .String("settings", settingsText)
            .String("Status", state.Status.Caption())
            .String("Start", state.Start.Caption())
            .Number("RestartCount", state.RestartCount)
            .Number("DeleteCount", state.DeleteCount)
            .Strings("ChatQueue", {state.chatQueue.Lines().begin(), state.chatQueue.Lines().end()})
            .Raw("Main", JsonObject()
                             .Bool("visible", main.visible)
                             .Bool("topmost", main.topmost)
                             .Bool("minimized", main.minimized)
                             .Text())
            .Raw("Speed", DecimalJson(state.Speed))
            .Number("ListsInterval", state.Lists.Interval());
  // Without a client both keys are left out, not written as empty, so "no client given" differs
  // from "no mail".
  if (client) object.Strings("Flashmail", client->flashmail).Bool("IMs", client->ims);
  // windows must be one complete JSON value, since Raw does not quote it; an empty string would
  // spoil the line.
  Write(object.Raw("windows", windows).Text());
}

void Transcript::Client(Micros at, const TranscriptClient& client) {
  Write(Event(at, "client").Strings("Flashmail", client.flashmail).Bool("IMs", client.ims).Text());
}

}  // namespace torvin
