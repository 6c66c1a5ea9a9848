#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/winsys/EventLoop.h"
#include "core/winsys/WindowSystem.h"
#include "wintree/WindowHost.h"
#include "wintree/WindowRect.h"

namespace torvin::sim {

// What a window was asked, in order: every message sent or posted to it through WindowSystem.
struct MessageRecord {
  Micros at = 0;
  Hwnd window = 0;
  std::string windowClass;
  Message message;
  bool posted = false;
};

// An in-memory window system: a tree of windows with classes, captions, children in stacking
// order, visibility, list boxes with items and item data, menus, a small memory per process,
// profile files and program files. It implements WindowSystem for the program, and lets another
// program (the simulated client) build and change its windows directly.
//
// Like another process: posted messages are handled later and in order, and every WindowSystem
// call costs `callCost` of time, during which the worlds of the loop act.
class WindowTree final : public WindowSystem {
 public:
  explicit WindowTree(EventLoop& loop);
  ~WindowTree() override;

  // --- Building and changing windows (the owning program's side; free of cost) ---
  // A new window, last child of `parent` (0: top level), visible. Returns its handle (never 0).
  Hwnd Create(Hwnd parent, std::string cls, std::string caption, std::uint32_t processId = 1);
  // Destroys a window and all its children. Unknown handles are ignored.
  void Destroy(Hwnd window);
  bool Exists(Hwnd window) const;
  // Moves a window to the top of its siblings' stacking order (first child), as Windows does
  // with a new top-level window or an MDI child it activates.
  void BringToTop(Hwnd window);
  void SetBehaviour(Hwnd window, Behaviour behaviour);
  // A window's caption is its title, which Caption() and the finders see. An edit control
  // ("Edit", "_AOL_Edit", "RICHCNTL") keeps its text apart: WM_SETTEXT and WM_GETTEXT act on that
  // text, while its caption stays what it was made with. For any other window the text is the
  // caption.
  void SetCaption(Hwnd window, std::string caption);
  const std::string& CaptionOf(Hwnd window) const;
  void SetText(Hwnd window, std::string text);
  const std::string& TextOf(Hwnd window) const;
  const std::string& ClassOf(Hwnd window) const;
  Hwnd ParentOf(Hwnd window) const;
  std::vector<Hwnd> ChildrenOf(Hwnd window) const;   // 0: the top-level windows
  std::vector<Hwnd> Descendants(Hwnd window) const;  // depth first, stacking order
  void SetVisible(Hwnd window, bool visible);
  bool Minimized(Hwnd window) const;
  void SetMinimized(Hwnd window, bool minimized);
  using Rect = WindowRect;
  Rect RectOf(Hwnd window) const;
  bool Topmost(Hwnd window) const;
  int CheckOf(Hwnd window) const;
  // List items (for list-like classes).
  std::vector<ListItem>& Items(Hwnd window);
  int CurSel(Hwnd window) const;
  // Moves a list's selection, as the list does itself on a click or a key (-1: none).
  void SetCurSel(Hwnd window, int index);

  // `window`, a menu or a dialog box its program shows, runs a modal loop in that program until
  // it is destroyed or hidden. A message another program sends (not posts) whose handling starts
  // such a loop does not return until the loop ends, as on Windows: onModalCall is told, then
  // time passes (the worlds act, no handler of the caller runs) until the window is gone or
  // modalCallLimit has passed, since nobody may ever end it.
  void BeginModalLoop(Hwnd window);
  std::function<void(Hwnd target, const Message& message, Hwnd modal)> onModalCall;
  Micros modalCallLimit = Seconds(300);

  // A frame menu: submenus of items, each item with a command id.
  void SetMenu(Hwnd window, std::vector<std::vector<int>> submenuItemIds);

  // Process memory, little-endian. A read that touches an unwritten byte fails.
  void WriteMemory(std::uint32_t processId, std::uint32_t address, const std::vector<std::uint8_t>& bytes);
  void WriteMemory32(std::uint32_t processId, std::uint32_t address, std::uint32_t value);

  // Profile files (by full path) and program files.
  void SetProfileString(std::string file, std::string section, std::string key, std::string value);
  void AddFile(std::string path);
  void RemoveFile(const std::string& path);
  // Runs when the program starts a program at a path that exists.
  std::function<void(const std::string& path)> onStartProgram;
  std::function<void(const std::string& title)> onActivate;

  void SetWindowsDirectory(std::string path) { windowsDirectory_ = std::move(path); }

  // --- What the program asked ---
  // Every message sent or posted through WindowSystem from now on is kept, in order, for Sent().
  // Off until asked: a long run would keep millions of them.
  void RecordMessages(bool on = true) { recording_ = on; }
  const std::vector<MessageRecord>& Sent() const { return records_; }
  void ClearRecords() { records_.clear(); }

  // The programs living on the tree stop handling their messages until `until`, as a hung program
  // does: posted messages wait for them; a send waits at most `hungAfter` from the start of the
  // silence (as long as Windows waits before it calls a program hung) and then fails at once,
  // giving 0, as SendMessageTimeout with SMTO_ABORTIFHUNG does.
  void SilenceUntil(Micros until);
  Micros hungAfter = Seconds(5);

  // Time each WindowSystem call costs (default 20 microseconds).
  Micros callCost = 20;
  // Time a posted message waits before its window handles it (default 1 millisecond).
  Micros postDelay = 1000;
  // The screen, in pixels, and its pixels per inch.
  int screenWidthPx = 1024;
  int screenHeightPx = 768;
  int pixelsPerInch = 96;

  // --- WindowSystem ---
  Hwnd FindWindow(std::string_view cls, std::optional<std::string_view> title) override;
  Hwnd FindChild(Hwnd parent, Hwnd after, std::string_view cls, std::optional<std::string_view> title) override;
  Hwnd FirstChild(Hwnd window) override;
  Hwnd NextSibling(Hwnd window) override;
  std::string ClassName(Hwnd window, int bufferChars) override;
  std::string Caption(Hwnd window) override;
  std::string_view ReadCaption(Hwnd window, std::string& buffer) override;
  Hwnd FirstChildWithCaption(Hwnd parent, const LikePattern& pattern, int limit) override;
  Hwnd FirstChildHolding(Hwnd parent, std::string_view cls, std::string_view childCls,
                         std::optional<std::string_view> childTitle) override;
  std::intptr_t SendMessage(Hwnd window, std::uint32_t msg, std::intptr_t wParam, std::intptr_t lParam) override;
  std::intptr_t SendTextMessage(Hwnd window, std::uint32_t msg, std::intptr_t wParam, std::string_view text) override;
  std::string SendReadTextMessage(Hwnd window, std::uint32_t msg, std::intptr_t wParam, int bufferChars) override;
  bool PostMessage(Hwnd window, std::uint32_t msg, std::intptr_t wParam, std::intptr_t lParam) override;
  void SetWindowPos(Hwnd window, std::intptr_t insertAfter, int x, int y, int cx, int cy, std::uint32_t flags) override;
  void ShowWindow(Hwnd window, int command) override;
  bool IsWindowVisible(Hwnd window) override;
  bool Answers(Hwnd window) override;
  Point GetCursorPos() override;
  void SetCursorPos(int x, int y) override;
  Hmenu GetMenu(Hwnd window) override;
  Hmenu GetSubMenu(Hmenu menu, int position) override;
  int GetMenuItemID(Hmenu menu, int position) override;
  void ReleaseCapture() override;
  std::uint32_t WindowProcessId(Hwnd window) override;
  ProcessHandle OpenProcess(std::uint32_t processId) override;
  std::optional<std::vector<std::uint8_t>> ReadProcessMemory(ProcessHandle process, std::uint32_t address,
                                                             std::size_t size) override;
  void CloseProcess(ProcessHandle process) override;
  std::string WindowsDirectory() override;
  std::string ProfileString(std::string_view section, std::string_view key, std::string_view file,
                            int bufferChars) override;
  bool FileExists(std::string_view path) override;
  void StartProgram(std::string_view path) override;
  void Activate(std::string_view title) override;
  Point ScreenSizeTwips() override;
  int PixelsPerInch() override;

 private:
  // The tree's own handling of a message, then the window's behaviour; the message's result.
  std::intptr_t Deliver(Hwnd window, const Message& message);
  // Deliver for a sent message: returns only once a modal loop its handling started has ended.
  std::intptr_t DeliverSent(Hwnd window, const Message& message);
  void Record(Hwnd window, const Message& message, bool posted);
  // Waits as a send to a silent program does; true once it handles messages again, false when the
  // send gives up.
  bool AwaitAnswer();

  struct Impl;
  std::unique_ptr<Impl> impl_;
  EventLoop& loop_;
  bool deliveringSent_ = false;
  Micros silentSince_ = 0;
  Micros silentUntil_ = 0;
  Hwnd modalOpened_ = 0;  // a modal loop started while a sent message was being handled
  bool recording_ = false;
  std::vector<MessageRecord> records_;
  std::string windowsDirectory_ = "C:\\WINDOWS";
};

}  // namespace torvin::sim
