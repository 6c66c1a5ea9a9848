/*
 * Backs the simulated client with real windows, real memory and real files, so that other programs
 * can work with it through the Windows API. Create makes a window and keeps a record of it in
 * windows_; from then on its messages enter at Procedure, which finds the record and passes them
 * to Handle. Handle updates the record, lets the list code or the default handling answer, and
 * then tells the window's behaviour. Records leave windows_ in one place, on WM_NCDESTROY, however
 * the window came to be destroyed. Captions, list items and selections are answered from the
 * record, not from the system.
 */
#include "win32/aolsim/Win32Host.h"

#include <algorithm>
#include <cstring>

#include "core/aol/ClientMemory.h"
#include "core/util/Text.h"
#include "core/winsys/Messages.h"
#include "platform/win32/Handles.h"
#include "platform/win32/WideText.h"

namespace torvin::aolsim {

namespace {

using win32::FromHwnd;
using win32::Narrow;
using win32::ToHwnd;
using win32::Widen;

// Window procedures are plain functions without an object, so they reach the host through this
// pointer. That allows one host at a time.
Win32Host* theHost = nullptr;

constexpr std::uintptr_t kBlock = 0x10000;  // the granularity of VirtualAlloc's reservations
// Posted by a window the client opened to itself: it is built.
constexpr UINT kBuilt = WM_APP + 0x3F0;
constexpr int kRowHeight = 16;

// The client's windows of the system's own classes; every other class is registered here.
std::wstring SystemClass(std::string_view cls) {
  // The match ignores case but the result has the spelling of this list, which the exact
  // comparisons in Create rely on. An empty result means a class registered by the host.
  for (const wchar_t* system : {L"MDIClient", L"#32770", L"#32768", L"Button", L"Static", L"Edit"}) {
    if (EqualsNoCase(cls, Narrow(system))) return system;
  }
  return {};
}

using sim::ListBox;

// The messages the client's behaviours hear: those another program sends or posts to its windows.
bool IsClientMessage(UINT message) {
  switch (message) {
    case WM_SETTEXT:
    case WM_GETTEXT:
    case WM_GETTEXTLENGTH:
    case WM_CLOSE:
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_CHAR:
    case WM_COMMAND:
    case WM_SYSCOMMAND:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case BM_SETCHECK:
    case LB_SETCURSEL:
    case LB_GETTEXT:
    case LB_GETTEXTLEN:
    case LB_GETCOUNT:
    case LB_GETITEMDATA:
    case LB_FINDSTRINGEXACT:
      return true;
    default:
      return false;
  }
}

// Input that the client's behaviours act on alone: a system control given it would act too
// (a button capturing the mouse, an edit typing a character).
bool IsInput(UINT message) {
  return message == WM_LBUTTONDOWN || message == WM_LBUTTONUP || message == WM_KEYDOWN || message == WM_KEYUP ||
         message == WM_CHAR;
}

std::string Ansi(std::string_view utf8) {
  const std::wstring wide = Widen(utf8);
  // The conversion calls below treat a length of zero as an error, so empty text is settled first.
  // After that the first call measures and the second one fills; the explicit length keeps a
  // terminating null out of the result.
  if (wide.empty()) return {};
  const int size = static_cast<int>(wide.size());
  const int bytes = WideCharToMultiByte(CP_ACP, 0, wide.data(), size, nullptr, 0, nullptr, nullptr);
  std::string text(static_cast<std::size_t>(std::max(bytes, 0)), '\0');
  WideCharToMultiByte(CP_ACP, 0, wide.data(), size, text.data(), bytes, nullptr, nullptr);
  return text;
}

std::string FromAnsi(std::string_view bytes) {
  if (bytes.empty()) return {};
  const int size = static_cast<int>(bytes.size());
  // Measures, then fills, as Ansi does in the other direction; the text passes through UTF-16 on
  // its way to UTF-8.
  const int chars = MultiByteToWideChar(CP_ACP, 0, bytes.data(), size, nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(std::max(chars, 0)), L'\0');
  MultiByteToWideChar(CP_ACP, 0, bytes.data(), size, wide.data(), chars);
  return Narrow(wide);
}

}  // namespace

Win32Host::Win32Host() {
  theHost = this;
  font_ = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
}

Win32Host::~Win32Host() {
  for (auto it = windows_.begin(); it != windows_.end();) {
    const Hwnd handle = it->first;
    const bool topLevel = it->second.parent == 0;
    ++it;
    if (topLevel) Destroy(handle);
  }
  // Cleared only after the loop, because each destroyed window's WM_NCDESTROY still has to find
  // its record through the host.
  theHost = nullptr;
}

Win32Host::Window* Win32Host::Find(Hwnd window) {
  auto it = windows_.find(window);
  return it == windows_.end() ? nullptr : &it->second;
}

const Win32Host::Window* Win32Host::Find(Hwnd window) const {
  auto it = windows_.find(window);
  return it == windows_.end() ? nullptr : &it->second;
}

// --- Windows ---

void Win32Host::RegisterOwnClass(const std::string& cls) {
  // Windows ignores case in class names, so the lower-case form is remembered; a class already
  // seen is not registered again.
  if (!registered_.insert(ToLower(cls)).second) return;
  WNDCLASSA windowClass{};
  windowClass.style = CS_DBLCLKS;
  windowClass.lpfnWndProc = &Win32Host::Procedure;
  windowClass.hInstance = GetModuleHandleW(nullptr);
  windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  const std::string name = Ansi(cls);
  windowClass.lpszClassName = name.c_str();
  RegisterClassA(&windowClass);
}

// Gives fixed places to the toolbars and the MDI client, and flows other children down their
// parent in columns. The parent's nextX and nextY are the running position, so the order of
// creation decides the layout.
RECT Win32Host::PlaceChild(Window& parent, const std::string& cls) {
  if (EqualsNoCase(cls, "AOL Toolbar") || EqualsNoCase(cls, "_AOL_Toolbar")) return RECT{0, 0, 1000, 56};
  if (EqualsNoCase(cls, "MDIClient")) return RECT{0, 58, 1000, 690};
  if (EqualsNoCase(parent.cls, "_AOL_Toolbar")) {
    const int x = parent.nextX;
    // Toolbar children sit in one row: each is 58 wide and the step is 62, which leaves a gap of
    // 4.
    parent.nextX += 62;
    return RECT{x, 4, x + 58, 50};
  }
  const int width = EqualsNoCase(cls, "_AOL_Icon") || EqualsNoCase(cls, "Button") ? 96 : 300;
  const int height = ListBox::IsListClass(cls) ? 120 : EqualsNoCase(cls, "RICHCNTL") ? 96 : 22;
  // Plain controls are 22 high and step by 26, so a column started at 6 holds 16 of them: the last
  // is at 396 and ends at 418. The next would start at 422 and goes to a new column, 310 to the
  // right.
  if (parent.nextY + height > 420 && parent.nextY > 6) {
    parent.nextX += 310;
    parent.nextY = 6;
  }
  const RECT place{parent.nextX, parent.nextY, parent.nextX + width, parent.nextY + height};
  parent.nextY += height + 4;
  return place;
}

// Works out style and place from the kind of window (top-level, MDI child or control), creates it,
// and only then makes its record. Returns 0 when the system refuses the window, with no record
// left behind.
Hwnd Win32Host::Create(Hwnd parent, std::string cls, std::string caption, std::uint32_t) {
  Window* owner = Find(parent);
  if (!owner) parent = 0;  // as in the tree: a parent that is gone makes a top-level window
  const HINSTANCE instance = GetModuleHandleW(nullptr);
  const std::wstring system = SystemClass(cls);
  const bool mdiChild = owner && owner->hwnd == mdiClient_;
  DWORD style = WS_VISIBLE | WS_CLIPSIBLINGS;
  DWORD exStyle = 0;
  RECT place{CW_USEDEFAULT, CW_USEDEFAULT, 0, 0};
  if (!owner) {
    if (EqualsNoCase(cls, "AOL Frame25")) {
      style |= WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
      place = RECT{0, 0, 1010, 760};
    } else if (EqualsNoCase(cls, "#32768")) {
      style |= WS_POPUP | WS_BORDER;
      exStyle |= WS_EX_TOPMOST | WS_EX_TOOLWINDOW;
      place = RECT{120, 60, 320, 420};
    } else {
      style |= WS_POPUP | WS_CAPTION | WS_SYSMENU;
      place = RECT{340, 260, 700, 440};
    }
  } else if (mdiChild) {
    style |= WS_CHILD | WS_OVERLAPPEDWINDOW;
    exStyle |= WS_EX_MDICHILD;
    place = RECT{CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT + 640, CW_USEDEFAULT + 440};
  } else {
    style |= WS_CHILD;
    place = PlaceChild(*owner, cls);
  }
  if (ListBox::IsListClass(cls))
    style |= LBS_HASSTRINGS | LBS_NOTIFY | (EqualsNoCase(cls, "_AOL_Listbox") ? LBS_OWNERDRAWFIXED : 0);
  const bool opened = !owner || mdiChild;
  // Top-level windows and MDI children start hidden and without a caption; the wanted caption
  // waits in the record until Finish. Controls get theirs straight away.
  if (opened) style &= ~WS_VISIBLE;
  const std::string shownCaption = opened ? std::string() : caption;
  const HWND parentHwnd = owner ? owner->hwnd : nullptr;
  const int x = place.left, y = place.top;
  const int width = place.left == CW_USEDEFAULT ? 640 : place.right - place.left;
  const int height = place.left == CW_USEDEFAULT ? 440 : place.bottom - place.top;

  HWND hwnd = nullptr;
  if (!system.empty()) {
    // The system's MDIClient class reads this structure from its creation parameter; the number is
    // the id its first child window gets.
    CLIENTCREATESTRUCT mdi{nullptr, 0xFF00};
    void* parameter = system == L"MDIClient" ? &mdi : nullptr;
    if (system == L"MDIClient") style |= WS_CLIPCHILDREN | WS_VSCROLL | WS_HSCROLL;
    hwnd = CreateWindowExW(exStyle, system.c_str(), Widen(shownCaption).c_str(), style, x, y, width, height, parentHwnd,
                           nullptr, instance, parameter);
  } else {
    // The host's own classes are ANSI windows while the system classes above are made as Unicode
    // ones. TextIn, SetCaption and AnswerList ask IsWindowUnicode for this difference.
    RegisterOwnClass(cls);
    hwnd = CreateWindowExA(exStyle, Ansi(cls).c_str(), Ansi(shownCaption).c_str(), style, x, y, width, height,
                           parentHwnd, nullptr, instance, nullptr);
  }
  if (!hwnd) return 0;

  const Hwnd handle = FromHwnd(hwnd);
  // No record exists while CreateWindowEx runs, so the messages it sends go through Unknown, and
  // no behaviour hears them.
  Window& window = windows_[handle];
  window.hwnd = hwnd;
  window.parent = parent;
  window.cls = std::move(cls);
  window.caption = std::move(caption);
  window.listLike = ListBox::IsListClass(window.cls);
  window.ownClass = system.empty();
  if (!system.empty()) {
    // Windows of system classes are taken over after their creation: messages now come to
    // Procedure first, and Default passes them on to the class's former procedure kept here.
    const auto previous = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Win32Host::Procedure)));
    // A pop-up menu window drawn and driven by the client, not by the system's menu code.
    window.systemProc = system == L"#32768" ? nullptr : previous;
  }
  // From here on, a window created with this one as parent is an MDI child.
  if (system == L"MDIClient") mdiClient_ = hwnd;
  SendMessageW(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
  if (opened) {
    window.built = false;
    // Posted, so it is handled when the message loop next runs, by which time the caller has added
    // the controls it makes in the same step.
    PostMessageW(hwnd, kBuilt, 0, 0);
  }
  return handle;
}

void Win32Host::Destroy(Hwnd window) {
  const Window* w = Find(window);
  if (!w) return;
  // An MDI child has to go through its client window, which keeps track of the active child. The
  // record is not erased here: WM_NCDESTROY does that during the call, so w must not be used
  // afterwards.
  if (mdiClient_ && GetParent(w->hwnd) == mdiClient_) {
    SendMessageW(mdiClient_, WM_MDIDESTROY, reinterpret_cast<WPARAM>(w->hwnd), 0);
  } else {
    DestroyWindow(w->hwnd);
  }
}

bool Win32Host::Exists(Hwnd window) const { return Find(window) != nullptr; }

void Win32Host::BringToTop(Hwnd window) {
  if (const Window* w = Find(window))
    SetWindowPos(w->hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void Win32Host::SetBehaviour(Hwnd window, sim::Behaviour behaviour) {
  if (Window* w = Find(window)) w->behaviour = std::move(behaviour);
}

void Win32Host::SetCaption(Hwnd window, std::string caption) {
  Window* w = Find(window);
  if (!w) return;
  w->caption = std::move(caption);
  // Before Finish the caption is only recorded. CaptionOf gives it at once, while the real window
  // still has none.
  if (!w->built) return;
  // The system's caption changes with it, through the class's own handling: no behaviour hears it.
  const std::wstring wide = Widen(w->caption);
  const std::string ansi = Ansi(w->caption);
  const LPARAM text =
      IsWindowUnicode(w->hwnd) ? reinterpret_cast<LPARAM>(wide.c_str()) : reinterpret_cast<LPARAM>(ansi.c_str());
  Default(*w, WM_SETTEXT, 0, text);
  InvalidateRect(w->hwnd, nullptr, TRUE);
}

const std::string& Win32Host::CaptionOf(Hwnd window) const {
  static const std::string kNone;
  const Window* w = Find(window);
  return w ? w->caption : kNone;
}

const std::string& Win32Host::ClassOf(Hwnd window) const {
  static const std::string kNone;
  const Window* w = Find(window);
  return w ? w->cls : kNone;
}

// Walks the real sibling chain, so the result follows the current stacking order, topmost first.
// For 0 it walks the desktop's children, where windows of other programs turn up too; the lookup
// leaves those out.
std::vector<Hwnd> Win32Host::ChildrenOf(Hwnd window) const {
  std::vector<Hwnd> children;
  const Window* w = Find(window);
  if (window != 0 && !w) return children;
  HWND child = window == 0 ? GetWindow(GetDesktopWindow(), GW_CHILD) : GetWindow(w->hwnd, GW_CHILD);
  for (; child; child = GetWindow(child, GW_HWNDNEXT)) {
    const Window* known = Find(FromHwnd(child));
    if (known && known->parent == window) children.push_back(FromHwnd(child));
  }
  return children;
}

void Win32Host::SetVisible(Hwnd window, bool visible) {
  Window* w = Find(window);
  if (!w) return;
  // Recorded even when the window is not built yet, since Finish reads it: a window hidden before
  // that point never appears.
  w->visible = visible;
  if (w->built) ShowWindow(w->hwnd, visible ? SW_SHOWNA : SW_HIDE);
}

void Win32Host::Finish(Window& window) {
  // Must come before SetCaption, which otherwise returns without giving the real window its text.
  window.built = true;
  const std::string caption = window.caption;
  SetCaption(FromHwnd(window.hwnd), caption);
  if (window.visible) ShowWindow(window.hwnd, SW_SHOWNA);
}

void Win32Host::SetMinimized(Hwnd window, bool minimized) {
  if (const Window* w = Find(window)) ShowWindow(w->hwnd, minimized ? SW_SHOWMINNOACTIVE : SW_SHOWNOACTIVATE);
}

// Returns the record's own vector for the caller to change. Asking for it also marks the window as
// a list, so a window of one of the host's classes is painted and answers as a list from then on.
std::vector<sim::ListItem>& Win32Host::Items(Hwnd window) {
  static std::vector<sim::ListItem> nowhere;
  Window* w = Find(window);
  if (!w) {
    // Emptied on each use, so that items added for a window that is gone do not show up in a later
    // call.
    nowhere.clear();
    return nowhere;
  }
  w->listLike = true;
  // Changed by the caller once this returns; the list shows the change when it next paints.
  InvalidateRect(w->hwnd, nullptr, TRUE);
  return w->list.Items();
}

int Win32Host::CurSel(Hwnd window) const {
  const Window* w = Find(window);
  return w ? static_cast<int>(w->list.Selected()) : -1;
}

void Win32Host::SetCurSel(Hwnd window, int index) {
  Window* w = Find(window);
  if (!w) return;
  w->list.Select(index);
  InvalidateRect(w->hwnd, nullptr, TRUE);
}

// Builds a real menu bar with made-up labels: {{10, 11}, {20}} gives "Menu 1" with "Item 10" and
// "Item 11", and "Menu 2" with "Item 20".
void Win32Host::SetMenu(Hwnd window, std::vector<std::vector<int>> submenuItemIds) {
  const Window* w = Find(window);
  if (!w) return;
  HMENU bar = CreateMenu();
  int number = 0;
  for (const auto& ids : submenuItemIds) {
    HMENU sub = CreatePopupMenu();
    for (const int id : ids)
      AppendMenuW(sub, MF_STRING, static_cast<UINT_PTR>(id), (L"Item " + std::to_wstring(id)).c_str());
    AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(sub), (L"Menu " + std::to_wstring(++number)).c_str());
  }
  ::SetMenu(w->hwnd, bar);
}

// --- Memory, files ---

bool Win32Host::ReserveMemory(std::uint32_t address, std::uint32_t size) {
  // Rounds outwards to whole blocks: address 0x1FFF0 with size 0x20 reaches into 0x20000, so first
  // is 0x10000 and end is 0x30000, two blocks.
  const std::uintptr_t first = address & ~(kBlock - 1);
  const std::uintptr_t end = (std::uintptr_t{address} + size + kBlock - 1) & ~(kBlock - 1);
  // Asks for exactly this range. If any of it is taken the call fails as a whole, and no block is
  // noted as owned.
  if (!VirtualAlloc(reinterpret_cast<void*>(first), end - first, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE))
    return false;
  for (std::uintptr_t block = first; block < end; block += kBlock) ownBlocks_.insert(block);
  return true;
}

bool Win32Host::OwnsPage(std::uintptr_t address) const { return ownBlocks_.count(address & ~(kBlock - 1)) > 0; }

void Win32Host::WriteMemory(std::uint32_t, std::uint32_t address, const std::vector<std::uint8_t>& bytes) {
  if (bytes.empty()) return;
  const std::uintptr_t begin = address;
  const std::uintptr_t end = begin + bytes.size();
  // Goes over each block the bytes touch before a single one is written. If one cannot be had,
  // nothing is copied, though blocks gained on the way stay owned.
  for (std::uintptr_t block = begin & ~(kBlock - 1); block < end; block += kBlock) {
    if (ownBlocks_.count(block)) continue;
    // Only memory nobody else holds becomes the client's: never a byte of this program's own.
    MEMORY_BASIC_INFORMATION info{};
    if (!VirtualQuery(reinterpret_cast<void*>(block), &info, sizeof info) || info.State != MEM_FREE) return;
    if (!VirtualAlloc(reinterpret_cast<void*>(block), kBlock, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE)) return;
    ownBlocks_.insert(block);
  }
  std::memcpy(reinterpret_cast<void*>(begin), bytes.data(), bytes.size());
}

// Follows the addresses another program would follow: from the item to the member's address stored
// in it, and from there to the name. An address outside the host's own blocks gives an empty name
// instead of an invalid read.
std::string Win32Host::MemberName(std::uint32_t item) const {
  using client_memory::kAddressBytes, client_memory::kNameBytes, client_memory::kNameOffset;
  constexpr std::uint32_t kMemberOffset = client_memory::kMemberAddressOffset;
  const std::uintptr_t pointerAt = std::uintptr_t{item} + kMemberOffset;
  // The first and last byte are both checked because a field can straddle two blocks.
  if (!OwnsPage(pointerAt) || !OwnsPage(pointerAt + kAddressBytes - 1)) return {};
  std::uint32_t member = 0;
  // Copied byte by byte, as the address need not be aligned for a 32-bit read.
  std::memcpy(&member, reinterpret_cast<const void*>(pointerAt), kAddressBytes);
  const std::uintptr_t nameAt = std::uintptr_t{member} + kNameOffset;
  if (!OwnsPage(nameAt) || !OwnsPage(nameAt + kNameBytes - 1)) return {};
  const char* name = reinterpret_cast<const char*>(nameAt);
  // strnlen stops at the field's end, so a name that fills it without a terminating null is read
  // no further.
  return Cp1252ToUtf8(std::string(name, strnlen(name, kNameBytes)));
}

void Win32Host::SetProfileString(std::string file, std::string section, std::string key, std::string value) {
  WritePrivateProfileStringW(Widen(section).c_str(), Widen(key).c_str(), Widen(value).c_str(), Widen(file).c_str());
}

// The client's programs: a copy of this program, which hands a start over to the running one.
void Win32Host::AddFile(std::string path) {
  const std::wstring target = Widen(path);
  // A file already at that path is left alone, whatever it is.
  if (GetFileAttributesW(target.c_str()) != INVALID_FILE_ATTRIBUTES) return;
  wchar_t self[MAX_PATH] = {};
  if (GetModuleFileNameW(nullptr, self, MAX_PATH) == 0) return;
  // TRUE makes the copy fail rather than overwrite a file that has appeared since the check above.
  CopyFileW(self, target.c_str(), TRUE);
}

// The Windows folder is the system's own.
void Win32Host::SetWindowsDirectory(std::string) {}

// --- Messages ---

std::string Win32Host::TextIn(HWND hwnd, LPARAM lParam) const {
  if (lParam == 0) return {};
  // The pointer's character type follows from the window it was sent to: Windows converts text
  // messages to the kind of the receiving window.
  if (IsWindowUnicode(hwnd)) return Narrow(reinterpret_cast<const wchar_t*>(lParam));
  return FromAnsi(reinterpret_cast<const char*>(lParam));
}

LRESULT Win32Host::Unknown(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  // A window of the host's classes before the host knows it (while it is being made).
  if (GetWindowLongPtrW(hwnd, GWL_EXSTYLE) & WS_EX_MDICHILD) return DefMDIChildProcA(hwnd, message, wParam, lParam);
  return IsWindowUnicode(hwnd) ? DefWindowProcW(hwnd, message, wParam, lParam)
                               : DefWindowProcA(hwnd, message, wParam, lParam);
}

// Picks the procedure that would have handled the message had the host not stepped in. The order
// matters: a taken-over system class first, then MDI children, then the frame, which is recognised
// as the parent of the MDI client.
LRESULT Win32Host::Default(const Window& window, UINT message, WPARAM wParam, LPARAM lParam) const {
  const HWND hwnd = window.hwnd;
  if (window.systemProc) return CallWindowProcW(window.systemProc, hwnd, message, wParam, lParam);
  if (!window.ownClass) return DefWindowProcW(hwnd, message, wParam, lParam);
  if (mdiClient_ && GetParent(hwnd) == mdiClient_) return DefMDIChildProcA(hwnd, message, wParam, lParam);
  if (mdiClient_ && GetParent(mdiClient_) == hwnd) return DefFrameProcA(hwnd, mdiClient_, message, wParam, lParam);
  return DefWindowProcA(hwnd, message, wParam, lParam);
}

// The list's answers are the tree's (ListBox); only the texts' lengths and copies are this
// window's own, in its characters (UTF-16 or the ANSI code page).
bool Win32Host::AnswerList(Window& window, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  // Going through int restores the sign: -1 sent by a 32-bit program may arrive as 0xFFFFFFFF,
  // which would otherwise be a huge index on 64 bits.
  const auto index = static_cast<std::intptr_t>(static_cast<int>(wParam));
  const sim::ListItem* item = window.list.At(index);
  const bool unicode = IsWindowUnicode(window.hwnd);
  switch (message) {
    case LB_GETCOUNT:
      result = window.list.Count();
      return true;
    case LB_GETTEXTLEN:
      // Counted in the window's own characters, without the terminating null: "é" is two bytes in
      // the stored UTF-8 but a length of 1 in a Unicode window.
      result = !item ? LB_ERR : static_cast<LRESULT>(unicode ? Widen(item->text).size() : Ansi(item->text).size());
      return true;
    case LB_GETTEXT: {
      if (!item || lParam == 0) {
        result = LB_ERR;
        return true;
      }
      if (unicode) {
        const std::wstring wide = Widen(item->text);
        // The terminating null is copied too but not counted in the result, so the receiving
        // buffer needs room for one character more than LB_GETTEXTLEN reports.
        std::memcpy(reinterpret_cast<wchar_t*>(lParam), wide.c_str(), (wide.size() + 1) * sizeof(wchar_t));
        result = static_cast<LRESULT>(wide.size());
      } else {
        const std::string bytes = Ansi(item->text);
        std::memcpy(reinterpret_cast<char*>(lParam), bytes.c_str(), bytes.size() + 1);
        result = static_cast<LRESULT>(bytes.size());
      }
      return true;
    }
    case LB_GETITEMDATA:
      result = window.list.DataAt(index);
      return true;
    case LB_SETCURSEL:
      result = window.list.Select(index);
      InvalidateRect(window.hwnd, nullptr, TRUE);
      return true;
    case LB_GETCURSEL:
      result = window.list.Selected();
      return true;
    case LB_FINDSTRINGEXACT:
      result = window.list.FindExact(index, TextIn(window.hwnd, lParam));
      return true;
    default:
      return false;
  }
}

void Win32Host::Paint(const Window& window) {
  PAINTSTRUCT paint;
  const HDC dc = BeginPaint(window.hwnd, &paint);
  RECT area;
  GetClientRect(window.hwnd, &area);
  const bool boxed = window.listLike || EqualsNoCase(window.cls, "RICHCNTL") || EqualsNoCase(window.cls, "_AOL_Edit");
  FillRect(dc, &area, GetSysColorBrush(boxed ? COLOR_WINDOW : COLOR_BTNFACE));
  SelectObject(dc, font_);
  SetBkMode(dc, TRANSPARENT);
  if (window.listLike) {
    const std::vector<sim::ListItem>& items = window.list.Items();
    const int selected = static_cast<int>(window.list.Selected());
    const int rows = std::max(1, static_cast<int>((area.bottom - area.top) / kRowHeight));
    // Scrolls just far enough to keep the selection in view: with 5 rows and item 7 selected,
    // first is 3 and the selection is the bottom row. With no selection (-1) it stays 0.
    const int first = std::max(0, selected - rows + 1);
    for (int row = 0; row < rows && first + row < static_cast<int>(items.size()); ++row) {
      const sim::ListItem& item = items[static_cast<std::size_t>(first + row)];
      // An item without text but with data is shown by the name its data leads to in the client's
      // memory.
      std::wstring text = Widen(item.text.empty() && item.data != 0 ? MemberName(item.data) : item.text);
      std::replace(text.begin(), text.end(), L'\t', L' ');
      RECT line{area.left + 2, area.top + row * kRowHeight, area.right - 2, area.top + (row + 1) * kRowHeight};
      if (first + row == selected) FillRect(dc, &line, GetSysColorBrush(COLOR_HIGHLIGHT));
      DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &line, DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
    }
  } else if (EqualsNoCase(window.cls, "_AOL_Icon")) {
    DrawEdge(dc, &area, EDGE_RAISED, BF_RECT);
    const std::wstring text = Widen(window.caption);
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &area,
              DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  } else if (window.parent != 0 && !(mdiClient_ && GetParent(window.hwnd) == mdiClient_)) {
    // The end of a long text (the room's latest lines) is what shows.
    std::wstring text = Widen(window.caption);
    std::replace(text.begin(), text.end(), L'\t', L' ');
    RECT box{area.left + 3, area.top + 2, area.right - 3, area.bottom - 2};
    const int lines = std::max(1, static_cast<int>((box.bottom - box.top) / 14));
    std::size_t from = text.size();
    // Searches backwards for the line break before the last `lines` lines. For "a\nb\nc" and 2
    // lines it passes the break before "c", stops at the one before "b" with from at 2, and shows
    // "b\nc".
    for (int seen = 0; from > 0 && seen < lines; --from) {
      if (text[from - 1] == L'\n' && ++seen == lines) break;
    }
    const std::wstring shown = text.substr(from);
    DrawTextW(dc, shown.c_str(), static_cast<int>(shown.size()), &box, DT_WORDBREAK | DT_NOPREFIX);
  }
  EndPaint(window.hwnd, &paint);
}

LRESULT CALLBACK Win32Host::Procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  Win32Host* host = theHost;
  const Hwnd self = FromHwnd(hwnd);
  Window* window = host ? host->Find(self) : nullptr;
  if (!window) return Unknown(hwnd, message, wParam, lParam);
  if (message == WM_NCDESTROY) {
    // WM_NCDESTROY is the last message a window gets. The record is moved out before it is erased
    // because the former procedure it holds is still needed for this final call.
    const Window gone = std::move(*window);
    host->windows_.erase(self);
    // Forgotten along with its window, so that Default and Destroy do not compare against a dead
    // handle.
    if (hwnd == host->mdiClient_) host->mdiClient_ = nullptr;
    return gone.systemProc ? CallWindowProcW(gone.systemProc, hwnd, message, wParam, lParam)
                           : Unknown(hwnd, message, wParam, lParam);
  }
  return host->Handle(self, message, wParam, lParam);
}

// Works in three steps: bring the record up to date, get an answer from the list code or the
// default handling, then let the behaviour hear the message. The behaviour does not change the
// result; what it returns matters for WM_CLOSE alone.
LRESULT Win32Host::Handle(Hwnd self, UINT message, WPARAM wParam, LPARAM lParam) {
  Window* window = Find(self);
  LRESULT result = 0;
  bool answered = false;
  std::string text;
  switch (message) {
    case WM_SETTEXT:
      // Read now, in the window's own character type, so that the record and the behaviour both
      // get UTF-8.
      text = TextIn(window->hwnd, lParam);
      window->caption = text;
      InvalidateRect(window->hwnd, nullptr, TRUE);
      break;
    case LB_FINDSTRINGEXACT:
      text = TextIn(window->hwnd, lParam);
      break;
    case BM_SETCHECK:
      window->check = sim::CheckStateOf(static_cast<std::intptr_t>(wParam));
      break;
    case kBuilt:
      Finish(*window);
      return 0;
    case WM_CLOSE:
      // Marked as answered to keep the default handling from destroying the window before the
      // behaviour has been asked.
      answered = true;
      break;  // the window goes below, unless the client keeps it
    case WM_PAINT:
      // Windows of system classes paint themselves through the default handling.
      if (window->ownClass) {
        Paint(*window);
        answered = true;
      }
      break;
    default:
      if (window->listLike && window->ownClass) answered = AnswerList(*window, message, wParam, lParam, result);
  }
  // Holds input back from windows of system classes, both those with a former procedure and the
  // "#32768" ones without. Windows of the host's own classes still get the default handling for
  // it.
  if (!answered && !(window->systemProc && IsInput(message)) &&
      !(!window->systemProc && !window->ownClass && IsInput(message))) {
    result = Default(*window, message, wParam, lParam);
  }
  if (!IsClientMessage(message)) return result;
  // The default handling may have closed the window; the client hears only of its own windows.
  window = Find(self);
  if (!window) return result;
  // Copied because the behaviour may destroy its own window, which erases the record and would
  // take the running function with it.
  const sim::Behaviour behaviour = window->behaviour;
  const sim::Message heard{message, static_cast<std::intptr_t>(wParam), lParam, std::move(text)};
  const bool kept = behaviour && behaviour(self, heard);
  // Harmless if the behaviour has already destroyed the window: Destroy finds no record and
  // returns.
  if (message == WM_CLOSE && !kept) Destroy(self);
  return result;
}

}  // namespace torvin::aolsim
