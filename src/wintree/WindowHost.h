#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/util/Time.h"
#include "core/winsys/WindowSystem.h"

namespace torvin::sim {

// One message as a window receives it.
struct Message {
  std::uint32_t msg = 0;
  std::intptr_t wParam = 0;
  std::intptr_t lParam = 0;
  std::string text;  // the text handed in (WM_SETTEXT, LB_FINDSTRINGEXACT)
};

struct ListItem {
  std::string text;
  std::uint32_t data = 0;
};

// A window's reaction to a message, run after the host's own default handling (WM_SETTEXT stores
// the text, LB_* act on the items, BM_SETCHECK stores the check, WM_CLOSE destroys the window
// unless the handler returns true to keep it). Returns true when it handled WM_CLOSE itself.
using Behaviour = std::function<bool(Hwnd self, const Message& message)>;

// The side of a window system that the program owning the windows sees: the simulated client
// builds and changes its windows through it and hears their messages through behaviours. Two
// hosts stand behind it: the in-memory window tree, and real windows of a Windows program.
// Changes made here cost the client nothing and reach nobody's behaviour.
class WindowHost {
 public:
  virtual ~WindowHost() = default;

  // A new window, last child of `parent` (0: top level), visible. Returns its handle (never 0).
  // `processId` is the client's own number for its running program, where the host keeps one.
  virtual Hwnd Create(Hwnd parent, std::string cls, std::string caption, std::uint32_t processId = 1) = 0;
  // Destroys a window and all its children. Unknown handles are ignored.
  virtual void Destroy(Hwnd window) = 0;
  virtual bool Exists(Hwnd window) const = 0;
  // Moves a window to the top of its siblings' stacking order (first child).
  virtual void BringToTop(Hwnd window) = 0;
  virtual void SetBehaviour(Hwnd window, Behaviour behaviour) = 0;
  virtual void SetCaption(Hwnd window, std::string caption) = 0;
  virtual const std::string& CaptionOf(Hwnd window) const = 0;
  virtual const std::string& ClassOf(Hwnd window) const = 0;
  // A control's own text (what an edit box holds). On the in-memory tree the caption functions do
  // not give it; on real windows both are the system's one window text.
  virtual void SetText(Hwnd window, std::string text) = 0;
  virtual const std::string& TextOf(Hwnd window) const = 0;
  virtual std::vector<Hwnd> ChildrenOf(Hwnd window) const = 0;  // 0: the host's top-level windows
  virtual void SetVisible(Hwnd window, bool visible) = 0;
  virtual void SetMinimized(Hwnd window, bool minimized) = 0;
  // List items (for list-like classes), changed in place; the list shows them as they are.
  virtual std::vector<ListItem>& Items(Hwnd window) = 0;
  virtual int CurSel(Hwnd window) const = 0;
  // Selects item `index` as the client itself does (-1: none).
  virtual void SetCurSel(Hwnd window, int index) = 0;
  // A frame menu: submenus of items, each item with a command id.
  virtual void SetMenu(Hwnd window, std::vector<std::vector<int>> submenuItemIds) = 0;

  // The program's memory, little-endian, at 32-bit addresses.
  virtual void WriteMemory(std::uint32_t processId, std::uint32_t address, const std::vector<std::uint8_t>& bytes) = 0;
  void WriteMemory32(std::uint32_t processId, std::uint32_t address, std::uint32_t value) {
    WriteMemory(processId, address,
                {static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8),
                 static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 24)});
  }

  // The client's installation as the system shows it: profile files (by full path), program
  // files, the Windows folder.
  virtual void SetProfileString(std::string file, std::string section, std::string key, std::string value) = 0;
  virtual void AddFile(std::string path) = 0;
  virtual void SetWindowsDirectory(std::string path) = 0;

  // A pop-up menu or dialog box of the client opens its modal loop (see onModalCall). Real
  // windows run a real one, and need nothing here.
  virtual void BeginModalLoop(Hwnd) {}
  // The program stops handling its messages until `until` (see WindowTree::SilenceUntil). Real
  // windows fall silent by their program not pumping, and need nothing here.
  virtual void SilenceUntil(Micros) {}

  // Runs when another program starts a program at a path the client installed.
  std::function<void(const std::string& path)> onStartProgram;
  // Told when a message sent (not posted) to `target` opened a modal loop (`modal`: a pop-up menu
  // or a dialog box) in the client. Real windows need no report: there the call itself waits.
  std::function<void(Hwnd target, const Message& message, Hwnd modal)> onModalCall;
};

}  // namespace torvin::sim
