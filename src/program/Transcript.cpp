#include "program/Transcript.h"

#include <charconv>

#include "program/Json.h"

namespace torvin {

namespace {

JsonObject Event(Micros at, const char* event) {
  JsonObject object;
  object.Seconds("t", static_cast<double>(at) / kMicrosPerSecond).String("event", event);
  return object;
}

// A label's decimal text as a number; other text stays text.
std::string NumberOrText(const std::string& text) {
  long long value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (!text.empty() && error == std::errc{} && end == text.data() + text.size()) return std::to_string(value);
  return JsonQuote(text);
}

std::string MenuJson(MenuForm& menu) {
  JsonObject items;
  for (MenuItem* item : menu.All()) {
    if (!item->visible || item->IsSeparator()) continue;
    items.Raw(item->name, JsonObject().String("caption", item->caption).Bool("checked", item->checked).Text());
  }
  return items.Text();
}

}  // namespace

void Transcript::Write(const std::string& line) {
  out_ << line << '\n';
  out_.flush();
}

void Transcript::Room(Micros at, const std::string& from, const std::string& text) {
  Write(Event(at, "room").String("from", from).String("text", text).Text());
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
  const char* kind = dialog.kind == DialogRecord::Kind::Box ? "box" : "prompt";
  Write(Event(at, kind).String("title", dialog.title).String("text", dialog.text).String("answer", dialog.answer).Text());
}

void Transcript::State(Micros at, const MainState& state, MenuForm& menu, const std::string& settingsText,
                       const std::string& windows) {
  Write(Event(at, "state")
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
            .Raw("windows", windows)
            .Text());
}

}  // namespace torvin
