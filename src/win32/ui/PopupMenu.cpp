/*
 * Builds a native menu from the model's visible items, runs it and maps the chosen command back to
 * its item. Numbering follows menu.All(), so items in submenus need no separate scheme.
 */
#include "win32/ui/PopupMenu.h"

#include <unordered_map>

#include "platform/win32/WideText.h"
#include "win32/contract/ControlIds.h"

namespace torvin::win32::ui {

namespace {

using CommandIds = std::unordered_map<const MenuItem*, int>;

void Fill(HMENU native, const MenuItem& item, const CommandIds& ids) {
  for (const MenuItem* child : item.VisibleChildren()) {
    if (child->IsSeparator()) {
      AppendMenuW(native, MF_SEPARATOR, 0, nullptr);
      continue;
    }
    UINT flags = MF_STRING;
    if (child->checked) flags |= MF_CHECKED;
    if (!child->enabled) flags |= MF_GRAYED;
    const std::wstring caption = Widen(child->caption);
    if (!child->children.empty()) {
      HMENU sub = CreatePopupMenu();
      Fill(sub, *child, ids);
      // Once attached, the submenu belongs to its parent, and DestroyMenu on the top menu frees it
      // too.
      AppendMenuW(native, flags | MF_POPUP, reinterpret_cast<UINT_PTR>(sub), caption.c_str());
    } else {
      // at() throws if the item is absent from menu.All().
      AppendMenuW(native, flags, static_cast<UINT_PTR>(ids.at(child)), caption.c_str());
    }
  }
}

}  // namespace

MenuItem* ShowPopupMenu(MenuForm& menu, MenuItem& popup, HWND owner, POINT at) {
  const std::vector<MenuItem*> all = menu.All();
  CommandIds ids;
  for (std::size_t i = 0; i < all.size(); ++i) ids[all[i]] = kMenuCommandBase + static_cast<int>(i);
  HMENU native = CreatePopupMenu();
  if (!native) return nullptr;
  Fill(native, popup, ids);
  // A pop-up closes when the operator clicks elsewhere only if its owner is in the foreground.
  SetForegroundWindow(owner);
  // TPM_RETURNCMD makes the call return the command ID, or 0 when dismissed, instead of sending
  // WM_COMMAND to the owner.
  const int chosen = static_cast<int>(TrackPopupMenuEx(
      native, TPM_LEFTALIGN | TPM_TOPALIGN | TPM_RETURNCMD | TPM_RIGHTBUTTON, at.x, at.y, owner, /*lptpm=*/nullptr));
  PostMessageW(owner, WM_NULL, 0, 0);
  DestroyMenu(native);
  // The third item in the list has ID kMenuCommandBase + 2, giving index 2 here; the same list
  // served for numbering, so the places agree.
  const int index = chosen - kMenuCommandBase;
  if (chosen == 0 || index < 0 || index >= static_cast<int>(all.size())) return nullptr;
  return all[static_cast<std::size_t>(index)];
}

}  // namespace torvin::win32::ui
