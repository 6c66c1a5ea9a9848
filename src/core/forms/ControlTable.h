#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>
#include <variant>

#include "core/forms/BarChart.h"
#include "core/forms/Controls.h"

namespace torvin {

// The kinds of control a window has; the order is ControlRef's.
enum class ControlKind { Label, Button, TextBox, ListBox, CheckBox, ComboBox, BarChart };

// One control of a window instance.
using ControlRef = std::variant<Label*, Button*, TextBox*, ListBox*, CheckBox*, ComboBox*, BarChart*>;

template <class Model>
constexpr ControlKind KindOfModel() {
  return static_cast<ControlKind>(ControlRef(static_cast<Model*>(nullptr)).index());
}

// A control as every reader of a window knows it: its name (scripts, the transcript and other
// programs use it), its kind and its control ID on the native window.
struct ControlInfo {
  const char* name;
  ControlKind kind;
  int id;
};

// One row of a window's control table: what ControlInfo gives, and where an instance of the window
// keeps the control's model.
template <class Window>
struct ControlRow {
  ControlInfo info;
  ControlRef (*model)(Window& window);
};

namespace control_table {
template <class Member>
struct ClassOf;
template <class Class, class Member>
struct ClassOf<Member Class::*> {
  using type = Class;
};
}  // namespace control_table

// The row of the control that `Get` (a data member, or a member function giving a reference)
// reaches: `Control<&StatisticsWindow::Reset>("Reset", 201)`.
template <auto Get>
constexpr auto Control(const char* name, int id) {
  using Window = typename control_table::ClassOf<decltype(Get)>::type;
  using Model = std::remove_cvref_t<std::invoke_result_t<decltype(Get), Window&>>;
  return ControlRow<Window>{ControlInfo{name, KindOfModel<Model>(), id},
                            [](Window& window) -> ControlRef { return &std::invoke(Get, window); }};
}

// The row named `name` in `rows`, nullptr when there is none.
template <class Window>
constexpr const ControlRow<Window>* RowNamed(std::span<const ControlRow<Window>> rows, std::string_view name) {
  for (const ControlRow<Window>& row : rows) {
    if (name == row.info.name) return &row;
  }
  return nullptr;
}

}  // namespace torvin
