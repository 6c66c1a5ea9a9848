// operator-stand-in.exe: a small program whose windows follow the contract of the operator's
// windows (window classes, control IDs, menu command IDs, the prompt's IDs), for the driver's
// tests. Each thing the operator does shows in the main window's status label, as "what: detail";
// what is typed into an edit box also tells how many keys reached it while another was waiting.
// It ends when its main window is closed.

#include <string>

#include "platform/win32/WindowsApi.h"
#include "win32/contract/ControlIds.h"

namespace {

using namespace torvin::win32;

HWND mainWindow = nullptr;
HWND status = nullptr;
HWND banWindow = nullptr;
// The edit control's own procedure. One variable is enough for the boxes that Counting takes over,
// because they are of the same system class.
WNDPROC editProc = nullptr;
// Keys that reached an edit box while another was already waiting for it: typing that gives the
// program no time between keys.
int keysTogether = 0;

void Say(const std::wstring& text) { SetWindowTextW(status, text.c_str()); }

// Holds up to 255 characters and the NUL; longer text is cut.
std::wstring TextOf(HWND window) {
  wchar_t text[256] = {};
  GetWindowTextW(window, text, 256);
  return text;
}
// The count is for the whole program and is not set back. One pair of keys that came together
// shows in each later report.
std::wstring Together() { return L" (keys together: " + std::to_wstring(keysTogether) + L")"; }

// Every edit box of the stand-in counts the keys that come together.
LRESULT CALLBACK CountingEditProc(HWND edit, UINT message, WPARAM wParam, LPARAM lParam) {
  MSG next;
  // Looks for a further character without taking it out of the queue. Of three characters that
  // wait together, the first two each find another behind them, so the count rises by 2. Only
  // WM_CHAR is looked for: a key press still to be translated does not count.
  if (message == WM_CHAR && PeekMessageW(&next, edit, WM_CHAR, WM_CHAR, PM_NOREMOVE)) ++keysTogether;
  return CallWindowProcW(editProc, edit, message, wParam, lParam);
}
HWND Counting(HWND edit) {
  // To be called once for each box. A second call would store CountingEditProc as the procedure to
  // pass messages on to, and it would then call itself without end.
  editProc =
      reinterpret_cast<WNDPROC>(SetWindowLongPtrW(edit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&CountingEditProc)));
  return edit;
}

HWND Control(HWND parent, const wchar_t* cls, const wchar_t* text, DWORD style, int x, int y, int w, int h, int id) {
  return CreateWindowExW(0, cls, text, WS_CHILD | WS_VISIBLE | style, x, y, w, h, parent,
                         reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), nullptr);
}

// The text prompt: a dialog from an in-memory template, as the server's own is.
INT_PTR CALLBACK PromptProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
  // The template lists no controls, so they are made here, before the dialog is first shown.
  if (message == WM_INITDIALOG) {
    SetWindowTextW(dialog, L"Stand-In Prompt");
    Control(dialog, L"Static", L"Your word?", 0, 8, 8, 200, 16, kPromptTextId);
    Counting(Control(dialog, L"Edit", L"filled", WS_BORDER | ES_AUTOHSCROLL, 8, 28, 200, 20, kPromptAnswerId));
    Control(dialog, L"Button", L"OK", BS_DEFPUSHBUTTON, 8, 56, 80, 24, IDOK);
    Control(dialog, L"Button", L"Cancel", 0, 96, 56, 80, 24, IDCANCEL);
    return TRUE;
  }
  // Escape and the close button arrive as IDCANCEL as well, so they report a cancelled prompt.
  if (message == WM_COMMAND && (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)) {
    // Read while the edit box still exists; EndDialog leads to its destruction.
    const std::wstring answer = TextOf(GetDlgItem(dialog, kPromptAnswerId));
    Say(LOWORD(wParam) == IDOK ? L"prompt: " + answer + Together() : L"prompt: cancelled");
    EndDialog(dialog, LOWORD(wParam));
    return TRUE;
  }
  return FALSE;
}

void ShowPrompt(HWND owner) {
  // The zeroed words behind the DLGTEMPLATE header mean no menu, the standard dialog class and an
  // empty title, and its item count stays 0. The array must be aligned to 4 bytes and leave room
  // for those words.
  alignas(4) static WORD templateWords[64] = {};
  auto* box = reinterpret_cast<DLGTEMPLATE*>(templateWords);
  box->style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | WS_VISIBLE;
  // Width and height are in dialog units, not pixels.
  box->cx = 160;
  box->cy = 60;
  // Returns only after EndDialog. Until then the dialog runs its own message loop and the owner is
  // disabled.
  DialogBoxIndirectParamW(GetModuleHandleW(nullptr), box, owner, PromptProc, 0);
}

// Opens the menu below the button and stays in it until the operator chooses or dismisses it.
void ShowSettingsMenu(HWND button) {
  const HMENU menu = CreatePopupMenu();
  const HMENU speed = CreatePopupMenu();
  AppendMenuW(speed, MF_STRING | MF_CHECKED, kMenuCommandBase + 14, L"Fast");
  AppendMenuW(speed, MF_STRING, kMenuCommandBase + 15, L"Medium");
  AppendMenuW(menu, MF_STRING, kMenuCommandBase + 2, L"Pause Pending Lists");
  AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
  // A grayed entry, so that a reader of the menu has a disabled one to report.
  AppendMenuW(menu, MF_STRING | MF_GRAYED, kMenuCommandBase + 3, L"Pause Pending Mails");
  AppendMenuW(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(speed), L"Speed");
  RECT place{};
  GetWindowRect(button, &place);
  const int chosen =
      TrackPopupMenu(menu, TPM_RETURNCMD | TPM_LEFTALIGN, place.left, place.bottom, 0, mainWindow, nullptr);
  // Destroys the Speed submenu too, as it is attached to this menu.
  DestroyMenu(menu);
  if (chosen != 0) Say(L"menu: " + std::to_wstring(chosen));
}

LRESULT CALLBACK BanProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_COMMAND && LOWORD(wParam) == ControlIdOf("Ban", "Check2") && HIWORD(wParam) == BN_CLICKED) {
    // An automatic check box changes its state before it notifies, so this reads the new state: 1
    // after a tick, 0 after an untick.
    Say(L"Check2: " + std::to_wstring(SendMessageW(reinterpret_cast<HWND>(lParam), BM_GETCHECK, 0, 0)));
  }
  if (message == WM_COMMAND && LOWORD(wParam) == ControlIdOf("Ban", "Combo1")) {
    wchar_t text[64] = {};
    GetWindowTextW(reinterpret_cast<HWND>(lParam), text, 64);
    // At this notification the box's text may still be the old one, so the selected index is
    // reported and not the text.
    if (HIWORD(wParam) == CBN_SELCHANGE) {
      Say(L"Combo1 selected: " + std::to_wstring(SendMessageW(reinterpret_cast<HWND>(lParam), CB_GETCURSEL, 0, 0)));
    }
    // Sent after the edit part shows the change, so the text read above is already the new one.
    if (HIWORD(wParam) == CBN_EDITCHANGE) Say(std::wstring(L"Combo1 text: ") + text);
  }
  if (message == WM_CLOSE) {
    // Hidden, not destroyed: banWindow stays valid and PauseEverything can show the window again.
    ShowWindow(window, SW_HIDE);
    return 0;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

LRESULT CALLBACK MessagesProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_COMMAND && LOWORD(wParam) == ControlIdOf("Messages", "MessageText") &&
      HIWORD(wParam) == EN_CHANGE) {
    // EN_CHANGE comes with each change, so typing "hello" passes through "h", "he" and so on, and
    // only the last report has the full text.
    Say(L"MessageText: " + TextOf(reinterpret_cast<HWND>(lParam)) + Together());
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

LRESULT CALLBACK MainProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND: {
      const int id = LOWORD(wParam);
      const HWND control = reinterpret_cast<HWND>(lParam);
      // The notification code is not looked at for the buttons, since push buttons without
      // BS_NOTIFY send only their click.
      if (id == ControlIdOf("Main", "Start")) {
        // The handler waits here until the box is answered. The box's own loop keeps the program's
        // windows working meanwhile.
        const int answer = MessageBoxW(window, L"Start serving?", L"Stand-In Box", MB_YESNO);
        Say(answer == IDYES ? L"box: yes" : L"box: no");
      } else if (id == ControlIdOf("Main", "Refresher")) {
        ShowPrompt(window);
      } else if (id == ControlIdOf("Main", "Options")) {
        ShowSettingsMenu(control);
      } else if (id == ControlIdOf("Main", "PauseEverything")) {
        ShowWindow(banWindow, SW_SHOW);
        Say(L"Ban shown");
      } else if (id == ControlIdOf("Main", "List4") && HIWORD(wParam) == LBN_DBLCLK) {
        // Reports the current selection at the time of the double-click, counted from 0.
        Say(L"List4 double-clicked: " + std::to_wstring(SendMessageW(control, LB_GETCURSEL, 0, 0)));
      } else if (id == ControlIdOf("Main", "List4") && HIWORD(wParam) == LBN_SELCHANGE) {
        Say(L"List4 selected: " + std::to_wstring(SendMessageW(control, LB_GETCURSEL, 0, 0)));
      }
      return 0;
    }
    case WM_CONTEXTMENU:
      // The message comes up from the child that was right-clicked, and wParam names that child.
      // Right-clicks elsewhere are ignored.
      if (reinterpret_cast<HWND>(wParam) == GetDlgItem(window, ControlIdOf("Main", "List4")))
        Say(L"List4 right-clicked");
      return 0;
    case WM_DESTROY:
      // Ends the program even while the Ban and Messages windows still exist.
      PostQuitMessage(0);
      return 0;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

void Register(const wchar_t* cls, WNDPROC proc) {
  WNDCLASSW windowClass{};
  windowClass.lpfnWndProc = proc;
  windowClass.hInstance = GetModuleHandleW(nullptr);
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  windowClass.lpszClassName = cls;
  windowClass.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
  RegisterClassW(&windowClass);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  // The positions in kWindowClasses must belong to the windows that ControlIdOf and the tests call
  // Main, Messages and Ban.
  Register(kWindowClasses[0].klass, MainProc);
  Register(kWindowClasses[2].klass, MessagesProc);
  Register(kWindowClasses[3].klass, BanProc);
  mainWindow = CreateWindowExW(0, kWindowClasses[0].klass, L"Stand-In Server", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 20, 20,
                               420, 300, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
  int x = 8;
  // The buttons stand 100 apart at x = 8, 108, 208 and 308. Each name serves as caption and as key
  // for the control ID; it is widened character by character, which works for plain ASCII.
  for (const char* button : {"Start", "Refresher", "PauseEverything", "Options"}) {
    Control(mainWindow, L"Button", std::wstring(button, button + std::char_traits<char>::length(button)).c_str(),
            BS_PUSHBUTTON, x, 8, 96, 24, ControlIdOf("Main", button));
    x += 100;
  }
  // LBS_NOTIFY is what makes the list report selections and double-clicks to MainProc. At 60
  // pixels high it cannot show its 12 entries at once, so a far one has to be scrolled to.
  const HWND list = Control(mainWindow, L"ListBox", nullptr, WS_BORDER | WS_VSCROLL | LBS_NOTIFY | LBS_HASSTRINGS, 8,
                            40, 200, 60, ControlIdOf("Main", "List4"));
  for (int k = 0; k < 12; ++k)
    SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>((L"name " + std::to_wstring(k)).c_str()));
  status = Control(mainWindow, L"Static", L"ready", 0, 8, 200, 380, 20, ControlIdOf("Main", "Status"));

  // Made without WS_VISIBLE, so it stays hidden until PauseEverything is clicked.
  banWindow = CreateWindowExW(0, kWindowClasses[3].klass, L"Banning", WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU, 460, 20,
                              240, 160, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
  Control(banWindow, L"Button", L"Warn first", BS_AUTOCHECKBOX, 8, 8, 200, 20, ControlIdOf("Ban", "Check2"));
  const HWND combo =
      Control(banWindow, L"ComboBox", nullptr, CBS_DROPDOWN | WS_VSCROLL, 8, 36, 80, 120, ControlIdOf("Ban", "Combo1"));
  for (const wchar_t* number : {L"1", L"2", L"3", L"4"})
    SendMessageW(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(number));

  // Must stay the last window made. The test takes its appearance as the sign that the other
  // windows and controls exist.
  const HWND messages = CreateWindowExW(0, kWindowClasses[2].klass, L"Notes", WS_OVERLAPPED | WS_CAPTION | WS_VISIBLE,
                                        460, 200, 240, 100, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
  Counting(Control(messages, L"Edit", nullptr, WS_BORDER | ES_AUTOHSCROLL, 8, 8, 200, 20,
                   ControlIdOf("Messages", "MessageText")));

  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return 0;
}
