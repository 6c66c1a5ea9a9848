// The transcript's events about the program's own secondary windows.

#include "scenario/TranscriptWindows.h"

#include <span>
#include <type_traits>
#include <variant>

#include "core/windows/OperatorControls.h"
#include "scenario/Transcript.h"

namespace torvin {

namespace {

// What a control shows, as the transcript gives it.
struct Shown {
  // std::visit picks one of these overloads by the pointer type that a table row's model yields,
  // so a new kind of control needs its own overload here.
  Json operator()(const Label* label) const { return label->Caption(); }
  Json operator()(const Button* button) const { return button->Caption(); }
  Json operator()(const TextBox* box) const { return box->Text(); }
  Json operator()(const ListBox* list) const { return list->Items(); }
  // Only 1 counts as ticked; a value of 2, say, is written as false.
  Json operator()(const CheckBox* box) const { return box->Value() == 1; }
  Json operator()(const ComboBox* combo) const { return combo->Text(); }
  Json operator()(const BarChart* chart) const { return chart->Values(); }
};

// The window's visibility and every control of its table, in the table's order.
template <class Window>
Json WindowJson(const WindowForm& form, Window& window,
                std::type_identity_t<std::span<const ControlRow<Window>>> rows) {
  Json controls = Json::object();
  // Names are the keys, so they must be unique within a table: a later row with the same name
  // would replace the earlier value.
  for (const ControlRow<Window>& row : rows) controls[row.info.name] = std::visit(Shown{}, row.model(window));
  // Visibility is given separately because a loaded window may be hidden and is still listed.
  return {{"visible", form.Visible()}, {"controls", std::move(controls)}};
}

}  // namespace

void Transcript::Window(Micros at, const std::string& name, const std::string& state) {
  Write(at, "window", {{"name", name}, {"state", state}});
}

Json WindowsJson(Server& server) {
  Json windows = Json::object();
  StatisticsWindow& stats = server.statistics();
  // WindowJson takes its window type from the second argument alone: type_identity keeps the span
  // out of deduction, so it may convert to the parameter's type.
  if (stats.Form().Loaded()) windows["Stats"] = WindowJson(stats.Form(), stats, std::span(kStatisticsControls));
  ChatMessages& messages = server.chatMessages();
  if (messages.Loaded()) windows["Messages"] = WindowJson(messages.Form(), messages, std::span(kChatMessagesControls));
  BanOptions& ban = server.banOptions();
  if (ban.Loaded()) windows["Ban"] = WindowJson(ban.Form(), ban, std::span(kBanOptionsControls));
  ChatRoomWindow& room = server.chatRoom();
  if (room.Form().Loaded()) windows["ChatRoom"] = WindowJson(room.Form(), room, std::span(kChatRoomControls));
  return windows;
}

}  // namespace torvin
