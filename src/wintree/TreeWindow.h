#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/winsys/WindowSystem.h"
#include "wintree/ListBox.h"
#include "wintree/WindowHost.h"
#include "wintree/WindowRect.h"
#include "wintree/WindowText.h"

namespace torvin::sim {

struct TreeWindow;

// A window as its parent lists it: what the finders test is at hand without looking the window
// up. Read-only: a window is changed only through the table that holds it (WindowTable::Change).
struct ChildLink {
  Hwnd handle;
  int classId;
  const TreeWindow* window;
};

// One window of the in-memory tree.
struct TreeWindow {
  Hwnd handle = 0;
  Hwnd parent = 0;
  std::string cls;
  int classId = 0;                 // the number of cls among the tree's ClassIds
  WindowText caption;              // the title the window system holds: what the caption functions give
  std::optional<WindowText> text;  // an edit control's own text, kept apart from its caption
  // What WM_SETTEXT and WM_GETTEXT act on: the edit control's text, any other window's caption.
  WindowText& Content() { return text ? *text : caption; }
  const WindowText& Content() const { return text ? *text : caption; }
  std::uint32_t processId = 0;
  bool visible = true;
  bool minimized = false;
  bool topmost = false;
  bool listLike = false;
  WindowRect rect;
  int check = 0;
  ListBox list;
  std::vector<ChildLink> children;  // in stacking order
  Behaviour behaviour;
  Hmenu menu = 0;
};

}  // namespace torvin::sim
