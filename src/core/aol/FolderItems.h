#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/winsys/WindowSystem.h"

namespace torvin::aolwin {

// The items of one of the client's mail lists (an "_AOL_Tree" of a folder window), read straight
// from a list handle the caller found. Each gives 0 or empty text for list 0.

// LB_GETCOUNT; never below 0.
int FolderCount(WindowSystem& ws, Hwnd list);
// The whole text of item `index` (date, tab, sender, tab, subject): LB_GETTEXTLEN, then LB_GETTEXT
// with a buffer one character longer.
std::string FolderItemText(WindowSystem& ws, Hwnd list, int index);
// LB_GETITEMDATA: the value the client keeps with item `index`.
std::uint32_t FolderItemData(WindowSystem& ws, Hwnd list, int index);
// The subject column of an item's text: everything after the second tab, or the whole text when
// it has fewer than two tabs; NULs removed.
std::string SubjectOfItem(std::string_view text);

}  // namespace torvin::aolwin
