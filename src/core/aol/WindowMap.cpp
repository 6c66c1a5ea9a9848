#include "core/aol/WindowMap.h"

namespace torvin::aolwin {

namespace {

// The titles the finders pass on every look, made once: an optional built afresh at each call is
// written piecemeal and read whole, which stalls the processor on these hot paths.
constexpr std::optional<std::string_view> kAnyTitle;
constexpr std::optional<std::string_view> kSendNowTitle{"Send Now"};

// Walks the "AOL Child" windows under the MDI area in stacking order; the first that passes.
template <typename Test>
Hwnd FirstAolChild(WindowSystem& ws, Test passes) {
  const Hwnd mdi = Mdi(ws);
  if (mdi == 0) return 0;
  for (Hwnd child = ws.FindChild(mdi, 0, "AOL Child", kAnyTitle); child != 0;
       child = ws.FindChild(mdi, child, "AOL Child", kAnyTitle)) {
    if (passes(child)) return child;
  }
  return 0;
}

bool Has(WindowSystem& ws, Hwnd window, std::string_view cls) { return Child(ws, window, cls) != 0; }

}  // namespace

Hwnd Child(WindowSystem& ws, Hwnd parent, std::string_view cls, std::optional<std::string_view> title) {
  if (parent == 0) return 0;
  return ws.FindChild(parent, 0, cls, title);
}

Hwnd Frame(WindowSystem& ws) { return ws.FindWindow("AOL Frame25", kAnyTitle); }

Hwnd Mdi(WindowSystem& ws) { return Child(ws, Frame(ws), "MDIClient", kAnyTitle); }

Hwnd ChatRoom(WindowSystem& ws) {
  return FirstAolChild(ws, [&](Hwnd w) {
    return Has(ws, w, "RICHCNTL") && Has(ws, w, "_AOL_Listbox") && Has(ws, w, "_AOL_Icon") && Has(ws, w, "_AOL_Static");
  });
}

Hwnd OpenMail(WindowSystem& ws) {
  return FirstAolChild(ws, [&](Hwnd w) {
    const Hwnd text = Child(ws, w, "RICHCNTL");
    return text != 0 && ws.FindChild(w, text, "RICHCNTL", std::nullopt) == 0 && !Has(ws, w, "_AOL_Combobox") &&
           !Has(ws, w, "_AOL_FontCombo");
  });
}

Hwnd SendWindow(WindowSystem& ws) {
  const Hwnd mdi = Mdi(ws);
  return mdi == 0 ? 0 : ws.FirstChildHolding(mdi, "AOL Child", "_AOL_Static", kSendNowTitle);
}

Hwnd MailboxTabs(WindowSystem& ws) {
  return FirstAolChild(ws, [&](Hwnd w) { return Has(ws, Child(ws, w, "_AOL_TabControl"), "_AOL_TabPage"); });
}

}  // namespace torvin::aolwin
