#pragma once

#include <functional>
#include <string_view>

#include "core/control/ServerContext.h"
#include "core/forms/Controls.h"

namespace torvin {

// The banned list `List4` of the main window answers the mouse: a double-click unbans the
// selected name, and the right button opens the screen-name menu `Ignore` listing the people in
// the room, from which the operator picks one to ban (the menu's items do the banning).
class BannedList {
 public:
  // `duplicate` tells whether a member's name is already in the list being filled, and reacts to
  // it as the server's policy says.
  using DuplicateCheck = std::function<bool(const ListBox& list, std::string_view name)>;
  BannedList(ServerContext& ctx, DuplicateCheck duplicate) : ctx_(ctx), duplicate_(std::move(duplicate)) {}

  // Unbans the selected name: "NAME, You Are Now Unbanned!" is queued and the entry goes. Nothing
  // happens when no entry is selected.
  void DoubleClick();
  // The right button fills the `Ignore` menu with the room's people (the first 23, never the
  // server itself; the disabled "(ScreeNames)" line when nobody else is there) and pops it up at
  // the list's bottom-left corner. Events are handled while the room is read. Other buttons do
  // nothing.
  void MouseDown(MouseButton button);

 private:
  void FillIgnoreMenu();

  ServerContext& ctx_;
  DuplicateCheck duplicate_;
};

}  // namespace torvin
