#pragma once

#include <string>
#include <string_view>

#include "core/winsys/EventLoop.h"
#include "core/winsys/LikeMatch.h"
#include "core/winsys/WindowSystem.h"

namespace torvin {

// The program's generic window operations, built only on WindowSystem. Each gives 0 or empty
// text, or does nothing, when handed window 0.

// The caption, exactly as many characters as the window system reports.
std::string GetCaption(WindowSystem& ws, Hwnd window);
// The control's text: WM_GETTEXTLENGTH, then WM_GETTEXT with a buffer one character longer.
std::string GetText(WindowSystem& ws, Hwnd window);
// The class name in a 250-character buffer of NULs, the whole buffer returned (name + NULs).
std::string GetClass(WindowSystem& ws, Hwnd window);

// The first child whose leading characters of GetClass (as many as `cls` has), upper-cased,
// match `cls` upper-cased as a pattern. A longer class name that begins with `cls` matches.
Hwnd FindChildByClass(WindowSystem& ws, Hwnd parent, std::string_view cls);
// The first child whose caption matches `title` as a prefix, letter case ignored (the first child
// is tried against the title alone, then all children against title + "*").
Hwnd FindChildByTitle(WindowSystem& ws, Hwnd parent, std::string_view title);
// The n-th child (from 1) of class `cls`, found with FindChild from the previous one; 0 when fewer.
Hwnd NthChild(WindowSystem& ws, Hwnd parent, std::string_view cls, int n);
// `k` times the next sibling, of any class.
Hwnd StepSiblings(WindowSystem& ws, Hwnd window, int k);

// Sends WM_LBUTTONDOWN then WM_LBUTTONUP.
void ClickIcon(WindowSystem& ws, Hwnd window);
// Posts WM_LBUTTONDOWN then WM_LBUTTONUP.
void PostClick(WindowSystem& ws, Hwnd window);
// Sends WM_KEYDOWN 32 then WM_KEYUP 32.
void PressSpace(WindowSystem& ws, Hwnd window);
// Posts WM_KEYDOWN key then WM_KEYUP key.
void PostKey(WindowSystem& ws, Hwnd window, int key);
// Posts WM_CLOSE.
void CloseWindow(WindowSystem& ws, Hwnd window);
// ShowWindow with 6.
void MinimizeWindow(WindowSystem& ws, Hwnd window);
// Starts the program at `path` (normal window, focus), then pumps events once.
void LaunchAol(WindowSystem& ws, EventLoop& loop, std::string_view path);

}  // namespace torvin
