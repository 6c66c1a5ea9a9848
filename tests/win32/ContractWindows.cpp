// contract-windows.exe: the scene of the WindowSystem contract (contract/Scene.h) as real windows
// of a program of its own, for the contract's user32 stage. The client's classes are ANSI windows,
// as the client's are; one edit is a Unicode window. The member records live in this program's
// memory below 4 GB. It ends when its frame is closed.

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "contract/Scene.h"
#include "core/util/Text.h"
#include "platform/win32/WideText.h"
#include "platform/win32/WindowsApi.h"

namespace {

using namespace torvin::contract;
using torvin::win32::Widen;

// Sent or posted to the frame: the program stops handling messages for wParam milliseconds.
constexpr UINT kSleepMessage = WM_APP + 2;
// A record takes 72 bytes, 32 for the item and 40 for the member, so this block holds 910 of them.
// WriteMember relies on kMembers staying within that number.
constexpr std::size_t kRecordBytes = 64 * 1024;

HWND mainFrame = nullptr;
HWND secondFrame = nullptr;
// The scene's child windows in the order of kChildClasses. BuildScene finds the two list boxes by
// position, at 5 and 6.
std::vector<HWND> children;
// What RecorderProc has noted since the last BuildScene. Windows of its class share this one
// string.
std::string recorded;
std::uint8_t* records = nullptr;

// Text in the system's ANSI code page. The first conversion only measures and the second fills. As
// the length is passed explicitly, neither counts a NUL. Empty text returns early because
// WideCharToMultiByte fails on a length of 0.
std::string Ansi(std::string_view utf8) {
  const std::wstring wide = Widen(utf8);
  if (wide.empty()) return {};
  const int bytes =
      WideCharToMultiByte(CP_ACP, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0, nullptr, nullptr);
  std::string text(static_cast<std::size_t>(bytes), '\0');
  WideCharToMultiByte(CP_ACP, 0, wide.data(), static_cast<int>(wide.size()), text.data(), bytes, nullptr, nullptr);
  return text;
}

// WM_GETTEXT and WM_GETTEXTLENGTH of an ANSI window whose text is `text`.
LRESULT AnswerText(const std::string& text, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_GETTEXTLENGTH) return static_cast<LRESULT>(text.size());
  // The size in wParam includes the NUL. With a size of 0 there is no room even for that, and
  // wParam - 1 below would wrap to a huge number.
  if (wParam == 0) return 0;
  // Text of six characters asked for with a size of 4 gives three characters and the NUL, and the
  // answer is 3.
  const std::size_t copied = std::min<std::size_t>(text.size(), wParam - 1);
  char* buffer = reinterpret_cast<char*>(lParam);
  text.copy(buffer, copied);
  buffer[copied] = '\0';
  return static_cast<LRESULT>(copied);
}

// Keeps a log of the messages listed in kRecordedMessages and gives it out as the window's own
// text, so another program can read with WM_GETTEXT what reached the window. Message 513 with
// wParam 1 adds "513:1;", and message 514 with wParam 0 adds "514;". lParam is not noted.
LRESULT CALLBACK RecorderProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_GETTEXT || message == WM_GETTEXTLENGTH) return AnswerText(recorded, message, wParam, lParam);
  if (std::find(std::begin(kRecordedMessages), std::end(kRecordedMessages), message) != std::end(kRecordedMessages)) {
    recorded += std::to_string(message);
    if (wParam != 0) recorded += ":" + std::to_string(wParam);
    recorded += ";";
    // A recorded message ends here, so DefWindowProcA does not act on it.
    return 0;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

// The text is fixed: it comes from kRoomText at each request, whatever caption the window was
// created with or is given later.
LRESULT CALLBACK RoomTextProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_GETTEXT || message == WM_GETTEXTLENGTH) return AnswerText(Ansi(kRoomText), message, wParam, lParam);
  return DefWindowProcA(window, message, wParam, lParam);
}

LRESULT CALLBACK PlainProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return DefWindowProcA(window, message, wParam, lParam);
}

// Registering through the A function is what makes the windows of this class ANSI windows, for
// which the system converts message text.
void RegisterAnsi(const char* name, WNDPROC proc) {
  WNDCLASSA cls{};
  cls.lpfnWndProc = proc;
  cls.hInstance = GetModuleHandleW(nullptr);
  cls.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  cls.lpszClassName = name;
  RegisterClassA(&cls);
}

// A class of its own name that behaves as a system control (an edit, a list box).
void RegisterAnsiLike(const char* system, const char* name) {
  WNDCLASSA cls{};
  // Copies the control's window procedure and its extra window bytes, which that procedure needs.
  // Only the owner and the name are then replaced.
  GetClassInfoA(nullptr, system, &cls);
  cls.hInstance = GetModuleHandleW(nullptr);
  cls.lpszClassName = name;
  RegisterClassA(&cls);
}

void RegisterUnicodeLike(const wchar_t* system, const wchar_t* name) {
  WNDCLASSW cls{};
  GetClassInfoW(nullptr, system, &cls);
  cls.hInstance = GetModuleHandleW(nullptr);
  cls.lpszClassName = name;
  RegisterClassW(&cls);
}

// Member records: item data -> A; A + 24 holds B; B + 6 holds the name; then a byte that is no NUL.
std::uint32_t WriteMember(std::size_t& used, std::string_view name) {
  std::uint8_t* item = records + used;
  std::uint8_t* member = item + 32;
  used += 32 + 40;
  std::fill(item, item + 32, std::uint8_t{0xA5});
  const auto memberAddress = static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(member));
  // The address is stored lowest byte first. A member at 0x01A40020 becomes the bytes 20 00 A4 01,
  // which WM_DRAWITEM puts together again.
  for (int i = 0; i < 4; ++i) item[kMemberPointerOffset + i] = static_cast<std::uint8_t>(memberAddress >> (8 * i));
  std::fill(member, member + 40, std::uint8_t{0});
  const std::string field = torvin::Utf8ToCp1252(name);
  std::copy(field.begin(), field.end(), member + kNameOffset);
  // A name that fills kNameBytes has no NUL behind it but this byte, so a reader has to stop at
  // the field's length by itself.
  member[kNameOffset + kNameBytes] = 0x7F;
  return static_cast<std::uint32_t>(reinterpret_cast<std::uintptr_t>(item));
}

// Puts the scene back to its starting state, at the start of the program and at each
// kResetMessage. The old children go first, so that no list box still points at records that are
// about to be overwritten.
void BuildScene() {
  for (HWND child : children) DestroyWindow(child);
  children.clear();
  recorded.clear();
  const HINSTANCE instance = GetModuleHandleW(nullptr);

  // One entry for each of kChildClasses, in the same order. An added class needs its style here
  // too, and the entry without WS_VISIBLE makes a hidden child.
  const DWORD styles[] = {WS_VISIBLE,
                          WS_VISIBLE,
                          0,
                          WS_VISIBLE | ES_AUTOHSCROLL,
                          WS_VISIBLE | ES_AUTOHSCROLL,
                          WS_VISIBLE | LBS_OWNERDRAWFIXED | LBS_HASSTRINGS | LBS_NOINTEGRALHEIGHT,
                          WS_VISIBLE | LBS_HASSTRINGS | LBS_NOINTEGRALHEIGHT,
                          WS_VISIBLE,
                          WS_VISIBLE};
  for (std::size_t i = 0; i < std::size(kChildClasses); ++i) {
    // Rows are 26 pixels apart and the windows 24 high: child 0 is at 4, child 5 at 134.
    const int y = 4 + static_cast<int>(i) * 26;
    const DWORD style = WS_CHILD | styles[i];
    // The Unicode edit has to be made with the W function and its caption unconverted. The others
    // take the ANSI path.
    HWND child = kChildClasses[i] == kUnicodeEditClass
                     ? CreateWindowExW(0, Widen(kChildClasses[i]).c_str(), Widen(kChildCaptions[i]).c_str(),
                                       style | WS_BORDER, 4, y, 300, 24, mainFrame, nullptr, instance, nullptr)
                     : CreateWindowExA(0, std::string(kChildClasses[i]).c_str(), Ansi(kChildCaptions[i]).c_str(),
                                       style | WS_BORDER, 4, y, 300, 24, mainFrame, nullptr, instance, nullptr);
    children.push_back(child);
  }

  std::size_t used = 0;
  const HWND people = children[5];
  for (const std::string_view name : kMembers) {
    // The entry's string stays empty. The name is found only through the item data, as the
    // owner-drawn list does when it paints.
    const auto index = SendMessageA(people, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(""));
    SendMessageA(people, LB_SETITEMDATA, static_cast<WPARAM>(index), WriteMember(used, name));
  }
  const HWND tree = children[6];
  for (const TextItem& item : kTreeItems) {
    const std::string text = Ansi(item.text);
    const auto index = SendMessageA(tree, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
    SendMessageA(tree, LB_SETITEMDATA, static_cast<WPARAM>(index), item.data);
  }

  // The second frame is made again only when a test has closed it.
  if (secondFrame) return;
  secondFrame =
      CreateWindowExW(0, Widen(kFrameClass).c_str(), Widen(kSecondCaption).c_str(), WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                      340, 20, 200, 100, nullptr, nullptr, instance, nullptr);
}

// Runs once, before the first scene, and a reset leaves the menu alone. Each submenu belongs to
// the bar and the bar to the window, so the system destroys them with the frame.
void BuildMenu() {
  HMENU bar = CreateMenu();
  for (const auto& ids : kMenuIds) {
    HMENU sub = CreatePopupMenu();
    for (const int id : ids)
      AppendMenuW(sub, MF_STRING, static_cast<UINT_PTR>(id), (L"Item " + std::to_wstring(id)).c_str());
    AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(sub), L"Menu");
  }
  SetMenu(mainFrame, bar);
}

// Serves both frames, so WM_DESTROY has to tell them apart.
LRESULT CALLBACK FrameProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case kResetMessage:
      BuildScene();
      // The answer goes out after the scene is complete, so a sender that waits for it finds the
      // new windows in place.
      return 1;
    case kSleepMessage:
      Sleep(static_cast<DWORD>(wParam));
      return 0;
    case WM_MEASUREITEM:
      // The owner-drawn list asks its parent for the row height while it is being created.
      reinterpret_cast<MEASUREITEMSTRUCT*>(lParam)->itemHeight = 16;
      return TRUE;
    case WM_DRAWITEM: {
      const auto* draw = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      // An empty list asks for its focus to be drawn with item -1, which has no record to follow.
      if (draw->itemID == static_cast<UINT>(-1)) return TRUE;
      const auto* item = reinterpret_cast<const std::uint8_t*>(draw->itemData);
      std::uint32_t member = 0;
      for (int i = 0; i < 4; ++i) member |= std::uint32_t{item[kMemberPointerOffset + i]} << (8 * i);
      const auto* name = reinterpret_cast<const char*>(static_cast<std::uintptr_t>(member) + kNameOffset);
      FillRect(draw->hDC, &draw->rcItem, reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1));
      RECT text = draw->rcItem;
      // strnlen stops at kNameBytes, so the 0x7F behind a full-length name is not drawn.
      DrawTextA(draw->hDC, name, static_cast<int>(strnlen(name, kNameBytes)), &text, DT_SINGLELINE | DT_VCENTER);
      return TRUE;
    }
    case WM_DESTROY:
      // Closing the second frame only forgets its handle, and the next reset makes it anew.
      if (window == mainFrame) PostQuitMessage(0);
      if (window == secondFrame) secondFrame = nullptr;
      return 0;
    default:
      return DefWindowProcW(window, message, wParam, lParam);
  }
}

// Room for the member records at an address below 4 GB, as the client's 32-bit addresses are.
std::uint8_t* ReserveLowMemory() {
  // VirtualAlloc gives null where the range is taken, so the search moves on by 1 MB. The upper
  // end keeps the addresses within the 32 bits that a record can store.
  for (std::uintptr_t at = 0x01A40000; at < 0x7F000000; at += 0x00100000) {
    if (void* place =
            VirtualAlloc(reinterpret_cast<void*>(at), kRecordBytes, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE)) {
      return static_cast<std::uint8_t*>(place);
    }
  }
  return nullptr;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
  // Comes before any window, because BuildScene writes the member records into this memory.
  records = ReserveLowMemory();
  if (!records) return 2;
  WNDCLASSW frame{};
  frame.lpfnWndProc = FrameProc;
  frame.hInstance = instance;
  frame.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  const std::wstring frameClass = Widen(kFrameClass);
  frame.lpszClassName = frameClass.c_str();
  RegisterClassW(&frame);
  RegisterAnsi("_AOL_Icon", PlainProc);
  RegisterAnsi("_AOL_Static", RecorderProc);
  RegisterAnsi("RICHCNTL", RoomTextProc);
  RegisterAnsiLike("EDIT", "_AOL_Edit");
  RegisterAnsiLike("LISTBOX", "_AOL_Listbox");
  RegisterAnsiLike("LISTBOX", "_AOL_Tree");
  RegisterUnicodeLike(L"EDIT", Widen(kUnicodeEditClass).c_str());

  mainFrame = CreateWindowExW(0, frameClass.c_str(), Widen(kFrameCaption).c_str(), WS_OVERLAPPEDWINDOW | WS_VISIBLE, 20,
                              20, 320, 300, nullptr, nullptr, instance, nullptr);
  if (!mainFrame) return 3;
  BuildMenu();
  BuildScene();
  MSG message;
  // Ends at WM_QUIT, which gives 0, and also on an error, which gives -1.
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return 0;
}
