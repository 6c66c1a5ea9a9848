#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/win32/WindowsApi.h"
#include "wintree/ListBox.h"
#include "wintree/WindowHost.h"

namespace torvin::aolsim {

// The simulated client's windows as real windows of this program: registered classes with the
// client's names, an MDI client with the "AOL Child" documents as MDI children, "#32770" dialogs
// and "#32768" pop-up menus of the system's own classes. The client's classes are ANSI windows, as
// the 5.0 client's are. Every window's procedure does what the in-memory tree does by default
// (captions, list items, check marks, closing) and then lets the client's behaviour hear the
// message, whether another program sent it or posted it.
//
// Another program sees a window as soon as it exists, while the client may still be adding its
// controls. So that it never finds a window half built, a top-level window or document that the
// client opens starts hidden and without its caption; both come once the client's work of the
// moment is done (a message the window posts to itself).
//
// One host per program: window procedures find it through the program's one instance.
class Win32Host final : public sim::WindowHost {
 public:
  Win32Host();
  ~Win32Host() override;
  Win32Host(const Win32Host&) = delete;
  Win32Host& operator=(const Win32Host&) = delete;

  // Reserves [address, address + size) for the client's memory before the program's own heaps can
  // take it; false when something else holds part of it.
  bool ReserveMemory(std::uint32_t address, std::uint32_t size);

  Hwnd Create(Hwnd parent, std::string cls, std::string caption, std::uint32_t processId) override;
  void Destroy(Hwnd window) override;
  bool Exists(Hwnd window) const override;
  void BringToTop(Hwnd window) override;
  void SetBehaviour(Hwnd window, sim::Behaviour behaviour) override;
  void SetCaption(Hwnd window, std::string caption) override;
  const std::string& CaptionOf(Hwnd window) const override;
  // A real control's text is its window text: the caption.
  void SetText(Hwnd window, std::string text) override { SetCaption(window, std::move(text)); }
  const std::string& TextOf(Hwnd window) const override { return CaptionOf(window); }
  const std::string& ClassOf(Hwnd window) const override;
  std::vector<Hwnd> ChildrenOf(Hwnd window) const override;
  void SetVisible(Hwnd window, bool visible) override;
  void SetMinimized(Hwnd window, bool minimized) override;
  std::vector<sim::ListItem>& Items(Hwnd window) override;
  int CurSel(Hwnd window) const override;
  void SetCurSel(Hwnd window, int index) override;
  void SetMenu(Hwnd window, std::vector<std::vector<int>> submenuItemIds) override;
  void WriteMemory(std::uint32_t processId, std::uint32_t address, const std::vector<std::uint8_t>& bytes) override;
  void SetProfileString(std::string file, std::string section, std::string key, std::string value) override;
  void AddFile(std::string path) override;
  void SetWindowsDirectory(std::string path) override;

 private:
  struct Window {
    HWND hwnd = nullptr;
    Hwnd parent = 0;
    std::string cls;
    std::string caption;
    sim::Behaviour behaviour;
    bool listLike = false;
    sim::ListBox list;
    int check = 0;
    // A window of one of the system's classes: its own procedure, for what this host leaves to it.
    WNDPROC systemProc = nullptr;
    bool ownClass = false;
    // Shown and captioned only once built (see above); until then `visible` is what it will be.
    bool built = true;
    bool visible = true;
    // Where the next child goes.
    int nextX = 6, nextY = 6;
  };

  static LRESULT CALLBACK Procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT Handle(Hwnd self, UINT message, WPARAM wParam, LPARAM lParam);
  // What the window's class does with a message this host does not answer itself.
  LRESULT Default(const Window& window, UINT message, WPARAM wParam, LPARAM lParam) const;
  static LRESULT Unknown(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
  // The list messages of a list-like window of the host's own class; true when answered.
  bool AnswerList(Window& window, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
  void Paint(const Window& window);
  // Gives a window its caption and visibility once the client has built it.
  void Finish(Window& window);
  std::string TextIn(HWND hwnd, LPARAM lParam) const;
  void RegisterOwnClass(const std::string& cls);
  RECT PlaceChild(Window& parent, const std::string& cls);
  Window* Find(Hwnd window);
  const Window* Find(Hwnd window) const;
  bool OwnsPage(std::uintptr_t page) const;
  // The name a people-list item's records hold, for drawing it.
  std::string MemberName(std::uint32_t item) const;

  std::map<Hwnd, Window> windows_;
  std::set<std::string> registered_;
  // 64 KB blocks of memory the host allocated for the client.
  std::set<std::uintptr_t> ownBlocks_;
  std::string windowsDirectory_;
  HWND mdiClient_ = nullptr;
  HFONT font_ = nullptr;
};

}  // namespace torvin::aolsim
