#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "core/control/MainControls.h"
#include "core/forms/ControlTable.h"
#include "core/windows/BanOptions.h"
#include "core/windows/ChatMessages.h"
#include "core/windows/ChatRoomWindow.h"
#include "core/windows/StatisticsWindow.h"

namespace torvin {

// The operator's windows as scripts and other programs name them.
inline constexpr const char* kOperatorWindows[] = {"Main", "Stats", "Messages", "Ban", "ChatRoom"};

// Calls `visit` with the control table of the window named `window` and gives what it gives, or
// `none` when there is no such window.
template <class Result, class Visit>
constexpr Result VisitControlTable(std::string_view window, Result none, Visit visit) {
  if (window == "Main") return visit(std::span<const ControlRow<MainState>>(kMainControls));
  if (window == "Stats") return visit(std::span<const ControlRow<StatisticsWindow>>(kStatisticsControls));
  if (window == "Messages") return visit(std::span<const ControlRow<ChatMessages>>(kChatMessagesControls));
  if (window == "Ban") return visit(std::span<const ControlRow<BanOptions>>(kBanOptionsControls));
  if (window == "ChatRoom") return visit(std::span<const ControlRow<ChatRoomWindow>>(kChatRoomControls));
  return none;
}

// The control `control` of the window `window`; nothing when there is none.
constexpr std::optional<ControlInfo> ControlInfoOf(std::string_view window, std::string_view control) {
  return VisitControlTable(window, std::optional<ControlInfo>(), [control](auto rows) -> std::optional<ControlInfo> {
    if (const auto* row = RowNamed(rows, control)) return row->info;
    return std::nullopt;
  });
}

// Every control of the window `window`, in its table's order.
inline std::vector<ControlInfo> ControlsOf(std::string_view window) {
  return VisitControlTable(window, std::vector<ControlInfo>(), [](auto rows) {
    std::vector<ControlInfo> controls;
    for (const auto& row : rows) controls.push_back(row.info);
    return controls;
  });
}

}  // namespace torvin
