#include "platform/win32/Win32WindowSystem.h"

#include <algorithm>
#include <cwchar>
#include <limits>

#include "core/util/Text.h"
#include "core/winsys/Messages.h"
#include "platform/win32/Handles.h"
#include "platform/win32/LaterSystemFunction.h"
#include "platform/win32/WideText.h"
#include "platform/win32/WindowsApi.h"

namespace torvin::win32 {

namespace {

// OpenProcess access: the standard rights and reading memory (983040 + 16).
constexpr DWORD kProcessReadAccess = STANDARD_RIGHTS_REQUIRED | PROCESS_VM_READ;
// The largest read of another program's memory in one call: the records the program reads are
// a few bytes; a wrong length must not become a huge allocation.
constexpr std::size_t kLargestRead = std::size_t{1} << 24;

// Messages whose lParam is a text the receiving window reads.
bool CarriesTextIn(std::uint32_t msg) {
  switch (msg) {
    case WM_SETTEXT:
    case LB_ADDSTRING:
    case LB_INSERTSTRING:
    case LB_FINDSTRING:
    case LB_FINDSTRINGEXACT:
    case LB_SELECTSTRING:
      return true;
    default:
      return false;
  }
}

// Messages whose lParam is a buffer the receiving window writes.
bool CarriesTextOut(std::uint32_t msg) { return msg == WM_GETTEXT || msg == LB_GETTEXT; }

std::optional<std::wstring> Optional(const std::optional<std::string_view>& text) {
  if (!text) return std::nullopt;
  return Widen(*text);
}

const wchar_t* OrNull(const std::optional<std::wstring>& text) { return text ? text->c_str() : nullptr; }

std::wstring InCapitals(std::wstring_view text) {
  std::wstring capitals(text);
  if (!capitals.empty()) CharUpperBuffW(capitals.data(), static_cast<DWORD>(capitals.size()));
  return capitals;
}

// Letter by letter, as the system compares names (CompareStringOrdinal, Vista on); XP compares
// the two in capitals.
bool SameIgnoringCase(std::wstring_view a, std::wstring_view b) {
  using CompareOrdinal = int(WINAPI*)(LPCWCH, int, LPCWCH, int, BOOL);
  static const auto compare = LaterSystemFunction<CompareOrdinal>(L"kernel32.dll", "CompareStringOrdinal");
  if (compare)
    return compare(a.data(), static_cast<int>(a.size()), b.data(), static_cast<int>(b.size()), TRUE) == CSTR_EQUAL;
  return a.size() == b.size() && InCapitals(a) == InCapitals(b);
}

// Class and caption tests as FindWindowExW makes them: whole texts, letter case ignored.
bool HasClass(HWND window, std::wstring_view cls) {
  wchar_t name[257] = {};
  const int chars = GetClassNameW(window, name, 257);
  return chars > 0 && SameIgnoringCase(std::wstring_view(name, static_cast<std::size_t>(chars)), cls);
}

// A window's caption as the system keeps it, read without sending the window a message: the
// client's windows are looked at many times a second, and a client that stops answering must not
// hold the server up. (GetWindowTextLength would send WM_GETTEXTLENGTH across processes.)
std::wstring CaptionText(HWND window) {
  std::wstring text(256, L'\0');
  for (;;) {
    const int chars = InternalGetWindowText(window, text.data(), static_cast<int>(text.size()));
    if (chars <= 0) return {};
    // A caption that fills the buffer may go on: it is read again into a larger one.
    if (static_cast<std::size_t>(chars) + 1 < text.size() || text.size() >= 65536) {
      text.resize(static_cast<std::size_t>(chars));
      return text;
    }
    text.assign(text.size() * 4, L'\0');
  }
}

bool HasCaption(HWND window, std::wstring_view caption) { return SameIgnoringCase(CaptionText(window), caption); }

}  // namespace

Win32WindowSystem::Win32WindowSystem(Micros sendTimeout)
    : sendTimeoutMs_(static_cast<unsigned>(
          std::clamp<Micros>(sendTimeout / kMicrosPerMilli, 1, std::numeric_limits<int>::max()))) {}

// --- Windows ---

Hwnd Win32WindowSystem::FindWindow(std::string_view cls, std::optional<std::string_view> title) {
  const std::wstring wideClass = Widen(cls);
  const auto wideTitle = Optional(title);
  return FromHwnd(FindWindowW(wideClass.c_str(), OrNull(wideTitle)));
}

Hwnd Win32WindowSystem::FindChild(Hwnd parent, Hwnd after, std::string_view cls,
                                  std::optional<std::string_view> title) {
  const std::wstring wideClass = Widen(cls);
  const auto wideTitle = Optional(title);
  if (after == 0) return FromHwnd(FindWindowExW(ToHwnd(parent), nullptr, wideClass.c_str(), OrNull(wideTitle)));
  // After a given child the siblings are walked here: Wine's FindWindowExW finds nothing when the
  // child to start after is of another class than the one searched for.
  const HWND start = ToHwnd(after);
  const HWND owner = parent == 0 ? GetDesktopWindow() : ToHwnd(parent);
  if (GetAncestor(start, GA_PARENT) != owner) return 0;
  for (HWND window = GetWindow(start, GW_HWNDNEXT); window; window = GetWindow(window, GW_HWNDNEXT)) {
    if (HasClass(window, wideClass) && (!wideTitle || HasCaption(window, *wideTitle))) return FromHwnd(window);
  }
  return 0;
}

Hwnd Win32WindowSystem::FirstChild(Hwnd window) {
  // GetWindow of no window would give the desktop's first window.
  return window == 0 ? 0 : FromHwnd(GetWindow(ToHwnd(window), GW_CHILD));
}

Hwnd Win32WindowSystem::NextSibling(Hwnd window) {
  return window == 0 ? 0 : FromHwnd(GetWindow(ToHwnd(window), GW_HWNDNEXT));
}

std::string Win32WindowSystem::ClassName(Hwnd window, int bufferChars) {
  if (window == 0 || bufferChars <= 0) return {};
  std::wstring buffer(static_cast<std::size_t>(bufferChars), L'\0');
  const int chars = GetClassNameW(ToHwnd(window), buffer.data(), bufferChars);
  return chars > 0 ? Narrow(std::wstring_view(buffer.data(), static_cast<std::size_t>(chars))) : std::string();
}

std::string Win32WindowSystem::Caption(Hwnd window) {
  if (window == 0) return {};
  return Narrow(CaptionText(ToHwnd(window)));
}

// --- Messages ---

std::intptr_t Win32WindowSystem::Send(Hwnd window, std::uint32_t msg, std::uintptr_t wParam, std::intptr_t lParam) {
  if (window == 0) return 0;
  const HWND hwnd = ToHwnd(window);
  DWORD_PTR result = 0;
  if (SendMessageTimeoutW(hwnd, msg, wParam, lParam, SMTO_NORMAL | SMTO_ABORTIFHUNG, sendTimeoutMs_, &result) != 0) {
    silent_ = false;
    return static_cast<std::intptr_t>(result);
  }
  // A send to a window that is still there failed because its program did not answer in time.
  if (IsWindow(hwnd) && !silent_) {
    silent_ = true;
    if (onSendTimedOut) onSendTimedOut(window, msg);
  }
  return 0;
}

bool Win32WindowSystem::Answers(Hwnd window) {
  if (window == 0) return false;
  DWORD_PTR result = 0;
  // Asked quietly: a program that does not answer is what the caller wants to know about, not a
  // send that failed.
  return SendMessageTimeoutW(ToHwnd(window), WM_NULL, 0, 0, SMTO_NORMAL | SMTO_ABORTIFHUNG, sendTimeoutMs_, &result) !=
         0;
}

std::intptr_t Win32WindowSystem::SendMessage(Hwnd window, std::uint32_t msg, std::intptr_t wParam,
                                             std::intptr_t lParam) {
  // A number in place of a text would be read or written as memory of this program.
  if ((CarriesTextIn(msg) || CarriesTextOut(msg)) && lParam != 0) return 0;
  return Send(window, msg, static_cast<std::uintptr_t>(wParam), lParam);
}

std::intptr_t Win32WindowSystem::SendTextMessage(Hwnd window, std::uint32_t msg, std::intptr_t wParam,
                                                 std::string_view text) {
  if (!CarriesTextIn(msg)) return 0;
  const std::wstring wide = Widen(text);
  return Send(window, msg, static_cast<std::uintptr_t>(wParam), reinterpret_cast<LPARAM>(wide.c_str()));
}

std::string Win32WindowSystem::SendReadTextMessage(Hwnd window, std::uint32_t msg, std::intptr_t wParam,
                                                   int bufferChars) {
  if (window == 0 || bufferChars <= 0) return {};
  std::size_t chars = 0;
  if (msg == WM_GETTEXT) {
    if (wParam <= 0) return {};
    chars = static_cast<std::size_t>(std::min<std::intptr_t>(wParam, bufferChars));
    wParam = static_cast<std::intptr_t>(chars);
  } else if (msg == LB_GETTEXT) {
    // LB_GETTEXT has no size: the buffer must hold the item, whatever the caller asked for. The
    // item may grow between the two sends, so the buffer has room to spare.
    const std::intptr_t length = Send(window, LB_GETTEXTLEN, static_cast<std::uintptr_t>(wParam), 0);
    if (length < 0 || static_cast<std::size_t>(length) > kLargestRead) return {};
    chars = 2 * std::max(static_cast<std::size_t>(length) + 1, static_cast<std::size_t>(bufferChars)) + 256;
  } else {
    return {};
  }
  // One more, in case a window writes its NUL past what it counts.
  std::wstring buffer(chars + 1, L'\0');
  const std::intptr_t copied =
      Send(window, msg, static_cast<std::uintptr_t>(wParam), reinterpret_cast<LPARAM>(buffer.data()));
  if (copied <= 0) return {};
  const std::size_t ended = wcsnlen(buffer.data(), chars);
  const std::size_t used = std::min(ended, static_cast<std::size_t>(copied));
  return CharSubstr(Narrow(std::wstring_view(buffer.data(), used)), 0, static_cast<std::size_t>(bufferChars - 1));
}

bool Win32WindowSystem::PostMessage(Hwnd window, std::uint32_t msg, std::intptr_t wParam, std::intptr_t lParam) {
  if (window == 0) return false;
  // A posted message's lParam cannot carry a text to another program.
  if ((CarriesTextIn(msg) || CarriesTextOut(msg)) && lParam != 0) return false;
  return PostMessageW(ToHwnd(window), msg, static_cast<WPARAM>(wParam), lParam) != 0;
}

// --- Placement ---

void Win32WindowSystem::SetWindowPos(Hwnd window, std::intptr_t insertAfter, int x, int y, int cx, int cy,
                                     std::uint32_t flags) {
  if (window == 0) return;
  const HWND hwnd = ToHwnd(window);
  // Moving a window of a program that has stopped handling messages would wait for it for ever.
  if (IsHungAppWindow(hwnd)) return;
  ::SetWindowPos(hwnd, ToHwnd(static_cast<Hwnd>(insertAfter)), x, y, cx, cy, flags);
}

void Win32WindowSystem::ShowWindow(Hwnd window, int command) {
  if (window == 0) return;
  // Queued to the window's own thread, so that a program that does not answer holds nothing up.
  ShowWindowAsync(ToHwnd(window), command);
}

bool Win32WindowSystem::IsWindowVisible(Hwnd window) { return window != 0 && ::IsWindowVisible(ToHwnd(window)) != 0; }

Point Win32WindowSystem::GetCursorPos() {
  POINT point{};
  if (!::GetCursorPos(&point)) return {};
  return Point{point.x, point.y};
}

void Win32WindowSystem::SetCursorPos(int x, int y) { ::SetCursorPos(x, y); }

Hmenu Win32WindowSystem::GetMenu(Hwnd window) { return window == 0 ? 0 : FromHmenu(::GetMenu(ToHwnd(window))); }

Hmenu Win32WindowSystem::GetSubMenu(Hmenu menu, int position) {
  return menu == 0 ? 0 : FromHmenu(::GetSubMenu(ToHmenu(menu), position));
}

int Win32WindowSystem::GetMenuItemID(Hmenu menu, int position) {
  if (menu == 0) return -1;
  return static_cast<int>(::GetMenuItemID(ToHmenu(menu), position));
}

void Win32WindowSystem::ReleaseCapture() { ::ReleaseCapture(); }

// --- Processes ---

std::uint32_t Win32WindowSystem::WindowProcessId(Hwnd window) {
  if (window == 0) return 0;
  DWORD processId = 0;
  if (GetWindowThreadProcessId(ToHwnd(window), &processId) == 0) return 0;
  return processId;
}

ProcessHandle Win32WindowSystem::OpenProcess(std::uint32_t processId) {
  if (processId == 0) return 0;
  UniqueHandle process(::OpenProcess(kProcessReadAccess, FALSE, processId));
  if (!process) return 0;
  if (nextProcess_ == 0) ++nextProcess_;
  const ProcessHandle id = nextProcess_++;
  processes_[id] = std::move(process);
  return id;
}

std::optional<std::vector<std::uint8_t>> Win32WindowSystem::ReadProcessMemory(ProcessHandle process,
                                                                              std::uint32_t address, std::size_t size) {
  auto open = processes_.find(process);
  if (open == processes_.end()) return std::nullopt;
  // The client's addresses are 32-bit: a read never runs past the end of that space.
  if (size > kLargestRead || size > std::uint64_t{0x100000000} - address) return std::nullopt;
  std::vector<std::uint8_t> bytes(size);
  if (size == 0) return bytes;
  SIZE_T read = 0;
  const auto from = reinterpret_cast<LPCVOID>(static_cast<std::uintptr_t>(address));
  if (!::ReadProcessMemory(open->second.get(), from, bytes.data(), size, &read) || read != size) return std::nullopt;
  return bytes;
}

void Win32WindowSystem::CloseProcess(ProcessHandle process) { processes_.erase(process); }

// --- Files and programs ---

std::string Win32WindowSystem::WindowsDirectory() {
  wchar_t buffer[MAX_PATH + 1] = {};
  const UINT chars = GetWindowsDirectoryW(buffer, MAX_PATH);
  if (chars == 0 || chars > MAX_PATH) return {};
  std::wstring_view folder(buffer, chars);
  if (!folder.empty() && folder.back() == L'\\') folder.remove_suffix(1);
  return Narrow(folder);
}

std::string Win32WindowSystem::ProfileString(std::string_view section, std::string_view key, std::string_view file,
                                             int bufferChars) {
  if (bufferChars <= 0) return {};
  const std::wstring wideSection = Widen(section);
  const std::wstring wideKey = Widen(key);
  const std::wstring wideFile = Widen(file);
  std::wstring buffer(static_cast<std::size_t>(bufferChars), L'\0');
  const DWORD chars = GetPrivateProfileStringW(wideSection.c_str(), wideKey.c_str(), L"", buffer.data(),
                                               static_cast<DWORD>(bufferChars), wideFile.c_str());
  return Narrow(std::wstring_view(buffer.data(), std::min<std::size_t>(chars, buffer.size())));
}

bool Win32WindowSystem::FileExists(std::string_view path) {
  if (path.empty()) return false;
  const DWORD attributes = GetFileAttributesW(Widen(path).c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

void Win32WindowSystem::StartProgram(std::string_view path) {
  if (path.empty()) return;
  const std::wstring program = Widen(path);
  // The path is the program and nothing else: quoted, so that blanks in it start no other
  // program and add no arguments. It runs in its own folder, as a program started by hand does.
  std::wstring commandLine = L"\"" + program + L"\"";
  std::wstring folder =
      program.substr(0, program.find_last_of(L"\\/") == std::wstring::npos ? 0 : program.find_last_of(L"\\/"));
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESHOWWINDOW;
  startup.wShowWindow = SW_SHOWNORMAL;
  PROCESS_INFORMATION started{};
  if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                      folder.empty() ? nullptr : folder.c_str(), &startup, &started)) {
    return;
  }
  UniqueHandle process(started.hProcess);
  UniqueHandle thread(started.hThread);
  AllowSetForegroundWindow(started.dwProcessId);
}

void Win32WindowSystem::Activate(std::string_view title) {
  const HWND window = FindWindowW(nullptr, Widen(title).c_str());
  if (window) SetForegroundWindow(window);
}

Point Win32WindowSystem::ScreenSizeTwips() {
  const int ppi = PixelsPerInch();
  return Point{GetSystemMetrics(SM_CXSCREEN) * 1440 / ppi, GetSystemMetrics(SM_CYSCREEN) * 1440 / ppi};
}

int Win32WindowSystem::PixelsPerInch() {
  const HDC screen = GetDC(nullptr);
  const int ppi = screen ? GetDeviceCaps(screen, LOGPIXELSX) : 0;
  if (screen) ReleaseDC(nullptr, screen);
  return ppi > 0 ? ppi : 96;
}

}  // namespace torvin::win32
