#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/winsys/LikeMatch.h"

namespace torvin {

// A window of the window system. 0 means no window.
using Hwnd = std::uint32_t;
// A menu of a window. 0 means no menu.
using Hmenu = std::uint32_t;
// An open process. 0 means none.
using ProcessHandle = std::uint32_t;

struct Point {
  int x = 0;
  int y = 0;
};

// Everything the program does to other programs' windows goes through this interface: finding
// windows, reading their texts, sending and posting messages, moving them, reading another
// process's memory, starting a program. On Windows each method is the user32 or kernel32 call
// named beside it; elsewhere an in-memory window tree stands behind it.
//
// Texts are UTF-8. Implementations convert at their own edge (Windows-1252 on Windows).
//
// Common contract: a method given window 0, or a window that no longer exists, does nothing and
// gives 0, false or empty text. No method throws. Searches with parent 0 search the top-level
// windows. Children are ordered in stacking (z-) order, and every search follows that order.
class WindowSystem {
 public:
  virtual ~WindowSystem() = default;

  // FindWindowA: the first top-level window of class `cls` (and caption `title`, when given),
  // letter case ignored in both; else 0.
  virtual Hwnd FindWindow(std::string_view cls, std::optional<std::string_view> title) = 0;

  // FindWindowExA: the first child of `parent` after `after` (0: from the first child) whose class
  // is `cls` and, when given, whose caption is `title`, letter case ignored in both; else 0.
  virtual Hwnd FindChild(Hwnd parent, Hwnd after, std::string_view cls, std::optional<std::string_view> title) = 0;

  // GetWindow(GW_CHILD): the first child in stacking order, of any class; else 0.
  virtual Hwnd FirstChild(Hwnd window) = 0;
  // GetWindow(GW_HWNDNEXT): the next sibling in stacking order, of any class; else 0.
  virtual Hwnd NextSibling(Hwnd window) = 0;

  // GetClassNameA with a buffer of `bufferChars`: the class name, cut to bufferChars - 1 characters.
  virtual std::string ClassName(Hwnd window, int bufferChars) = 0;

  // GetWindowTextLengthA then GetWindowTextA: the caption the window system holds.
  virtual std::string Caption(Hwnd window) = 0;
  // The same call for a walk over many windows, which tests each caption as soon as it is read:
  // the caption, good until the next call on the window system. Written into `buffer`, which
  // the walk reuses, when the window system has to copy it.
  virtual std::string_view ReadCaption(Hwnd window, std::string& buffer) {
    buffer = Caption(window);
    return buffer;
  }
  // A walk over the children of `parent` in stacking order that ends at the first whose caption,
  // upper-cased, matches `pattern`: FirstChild, then for each child ReadCaption and, while the
  // caption does not match, NextSibling, for at most `limit` children; 0 when none matched. Made
  // of exactly those calls, each with its cost, unless the window system can give the same answer
  // at the same cost at once.
  virtual Hwnd FirstChildWithCaption(Hwnd parent, const LikePattern& pattern, int limit);
  // A walk over the children of `parent` of class `cls` that ends at the first holding a child of
  // class `childCls` (captioned `childTitle`, when given): FindChild for the first of them, then
  // for each FindChild of such a child and, while there is none, FindChild of the next; 0 when
  // none holds one. Made of exactly those calls, each with its cost, unless the window system can
  // give the same answer at the same cost at once.
  virtual Hwnd FirstChildHolding(Hwnd parent, std::string_view cls, std::string_view childCls,
                                 std::optional<std::string_view> childTitle);

  // SendMessageA with numeric arguments: waits for the window to handle it; its result.
  virtual std::intptr_t SendMessage(Hwnd window, std::uint32_t msg, std::intptr_t wParam, std::intptr_t lParam) = 0;
  // SendMessageA whose lParam is a text the window reads (WM_SETTEXT, LB_FINDSTRINGEXACT).
  virtual std::intptr_t SendTextMessage(Hwnd window, std::uint32_t msg, std::intptr_t wParam,
                                        std::string_view text) = 0;
  // SendMessageA whose lParam is a buffer the window fills (WM_GETTEXT with wParam = buffer size;
  // LB_GETTEXT with wParam = item index, the buffer `bufferChars` long). The text written, at most
  // bufferChars - 1 characters; empty when nothing was written.
  virtual std::string SendReadTextMessage(Hwnd window, std::uint32_t msg, std::intptr_t wParam, int bufferChars) = 0;
  // Whether the program owning `window` handles its messages: a message sent to it now would be
  // handled, waiting as long as a send does. False for a window that is gone, and for one whose
  // program has stopped handling its messages (it may still be working, or hung for good).
  virtual bool Answers(Hwnd window) = 0;
  // PostMessageA: queues the message and returns at once; true when it was queued.
  virtual bool PostMessage(Hwnd window, std::uint32_t msg, std::intptr_t wParam, std::intptr_t lParam) = 0;

  // SetWindowPos.
  virtual void SetWindowPos(Hwnd window, std::intptr_t insertAfter, int x, int y, int cx, int cy,
                            std::uint32_t flags) = 0;
  // ShowWindow.
  virtual void ShowWindow(Hwnd window, int command) = 0;
  // IsWindowVisible.
  virtual bool IsWindowVisible(Hwnd window) = 0;

  // GetCursorPos / SetCursorPos, in pixels; a point beyond the screen is clamped to its edge.
  virtual Point GetCursorPos() = 0;
  virtual void SetCursorPos(int x, int y) = 0;

  // GetMenu, GetSubMenu, GetMenuItemID; positions count from 0. 0 (or -1 for an id) when absent.
  virtual Hmenu GetMenu(Hwnd window) = 0;
  virtual Hmenu GetSubMenu(Hmenu menu, int position) = 0;
  virtual int GetMenuItemID(Hmenu menu, int position) = 0;

  // ReleaseCapture.
  virtual void ReleaseCapture() = 0;

  // GetWindowThreadProcessId: the id of the process that owns the window; 0 when none.
  virtual std::uint32_t WindowProcessId(Hwnd window) = 0;
  // OpenProcess with memory-read access; 0 on failure.
  virtual ProcessHandle OpenProcess(std::uint32_t processId) = 0;
  // ReadProcessMemory: `size` bytes from `address`; nothing when the read fails.
  virtual std::optional<std::vector<std::uint8_t>> ReadProcessMemory(ProcessHandle process, std::uint32_t address,
                                                                     std::size_t size) = 0;
  // CloseHandle.
  virtual void CloseProcess(ProcessHandle process) = 0;

  // GetWindowsDirectoryA: the Windows folder, without a trailing backslash.
  virtual std::string WindowsDirectory() = 0;
  // GetPrivateProfileStringA with default "": the value, cut to bufferChars - 1 characters;
  // empty when the file, section or key is missing.
  virtual std::string ProfileString(std::string_view section, std::string_view key, std::string_view file,
                                    int bufferChars) = 0;
  // Whether a file exists at `path`.
  virtual bool FileExists(std::string_view path) = 0;
  // Starts the program at `path` with its window shown normally and given the focus; returns at once.
  virtual void StartProgram(std::string_view path) = 0;
  // Brings the application whose window has caption `title` to the foreground.
  virtual void Activate(std::string_view title) = 0;

  // The screen's width and height in twips (1/1440 inch).
  virtual Point ScreenSizeTwips() = 0;
  // Pixels per inch of the screen, to turn twips into pixels.
  virtual int PixelsPerInch() = 0;
};

}  // namespace torvin
