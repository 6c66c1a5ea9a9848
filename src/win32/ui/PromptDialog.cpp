#include "win32/ui/PromptDialog.h"

#include <vector>

#include "platform/win32/KeyboardNavigation.h"
#include "platform/win32/WideText.h"
#include "win32/contract/ControlIds.h"
#include "win32/ui/ControlBinder.h"

namespace torvin::win32::ui {

namespace {

// A dialog template built in memory: the header, then each item, DWORD-aligned.
class DialogTemplate {
 public:
  DialogTemplate(DWORD style, short cx, short cy, int items) {
    Align(4);
    Dword(style);
    Dword(0);  // extended style
    Word(static_cast<WORD>(items));
    Short(0), Short(0), Short(cx), Short(cy);
    Word(0);  // no menu
    Word(0);  // the dialog class
    Text(L"");
    Word(8);  // DS_SETFONT: the point size and face of the system's dialog font
    Text(L"MS Shell Dlg");
  }
  // `atom`: 0x80 button, 0x81 edit, 0x82 static.
  void Item(DWORD style, short x, short y, short cx, short cy, int id, WORD atom, const wchar_t* text) {
    Align(4);
    Dword(WS_CHILD | WS_VISIBLE | style);
    Dword(0);
    Short(x), Short(y), Short(cx), Short(cy);
    Word(static_cast<WORD>(id));
    Word(0xFFFF), Word(atom);
    Text(text);
    Word(0);  // no creation data
  }
  const DLGTEMPLATE* get() const { return reinterpret_cast<const DLGTEMPLATE*>(words_.data()); }

 private:
  void Word(WORD w) { words_.push_back(w); }
  void Short(short s) { words_.push_back(static_cast<WORD>(s)); }
  void Dword(DWORD d) { Word(LOWORD(d)), Word(HIWORD(d)); }
  void Text(const wchar_t* text) {
    for (; *text; ++text) Word(static_cast<WORD>(*text));
    Word(0);
  }
  void Align(std::size_t bytes) {
    while ((words_.size() * sizeof(WORD)) % bytes) Word(0);
  }
  std::vector<WORD> words_;
};

struct PromptState {
  std::string prompt;
  std::string title;
  std::string answer;
  bool done = false;
};

INT_PTR CALLBACK PromptProcedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* state = reinterpret_cast<PromptState*>(GetWindowLongPtrW(dialog, DWLP_USER));
  switch (message) {
    case WM_INITDIALOG: {
      state = reinterpret_cast<PromptState*>(lParam);
      SetWindowLongPtrW(dialog, DWLP_USER, lParam);
      SetTextOf(dialog, state->title);
      SetTextOf(GetDlgItem(dialog, kPromptTextId), state->prompt);
      const HWND edit = GetDlgItem(dialog, kPromptAnswerId);
      SetTextOf(edit, state->answer);
      SendMessageW(edit, EM_SETSEL, 0, -1);
      SetFocus(edit);
      return FALSE;  // the focus is set
    }
    case WM_COMMAND:
      if (!state) return FALSE;
      if (LOWORD(wParam) == IDOK) {
        state->answer = TextOf(GetDlgItem(dialog, kPromptAnswerId));
        state->done = true;
        return TRUE;
      }
      if (LOWORD(wParam) == IDCANCEL) {
        state->answer.clear();
        state->done = true;
        return TRUE;
      }
      return FALSE;
    default:
      return FALSE;
  }
}

// The dialog and its disabled owner, put back on every way out (also when the program ends
// during the wait).
class OpenPrompt {
 public:
  OpenPrompt(HWND owner, PromptState& state) : owner_(owner) {
    DialogTemplate t(WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT | DS_CENTER, 230, 80, 4);
    t.Item(SS_LEFT | SS_NOPREFIX, 7, 7, 216, 34, kPromptTextId, 0x82, L"");
    t.Item(ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 7, 43, 216, 13, kPromptAnswerId, 0x81, L"");
    t.Item(BS_DEFPUSHBUTTON | WS_TABSTOP, 119, 61, 50, 14, IDOK, 0x80, L"OK");
    t.Item(BS_PUSHBUTTON | WS_TABSTOP, 173, 61, 50, 14, IDCANCEL, 0x80, L"Cancel");
    dialog_ = CreateDialogIndirectParamW(GetModuleHandleW(nullptr), t.get(), owner, &PromptProcedure,
                                         reinterpret_cast<LPARAM>(&state));
    if (!dialog_) return;
    SetPropW(dialog_, kKeyboardNavigationProp, reinterpret_cast<HANDLE>(1));
    if (owner_) ownerWasEnabled_ = !EnableWindow(owner_, FALSE);
    ShowWindow(dialog_, SW_SHOW);
    SetForegroundWindow(dialog_);
  }
  ~OpenPrompt() {
    // The owner comes back before the dialog goes, so that it, not another program, is activated.
    if (owner_ && ownerWasEnabled_) EnableWindow(owner_, TRUE);
    if (dialog_) DestroyWindow(dialog_);
  }
  OpenPrompt(const OpenPrompt&) = delete;
  OpenPrompt& operator=(const OpenPrompt&) = delete;
  bool Opened() const { return dialog_ != nullptr; }

 private:
  HWND owner_;
  HWND dialog_ = nullptr;
  bool ownerWasEnabled_ = false;
};

}  // namespace

std::string RunPrompt(EventLoop& loop, HWND owner, const std::string& prompt, const std::string& title,
                      const std::string& answer) {
  PromptState state{prompt, title, answer, false};
  OpenPrompt open(owner, state);
  if (!open.Opened()) return {};
  // The operator may take as long as they like.
  constexpr Micros kForever = Seconds(10LL * 365 * 24 * 3600);
  loop.WaitFor([&] { return state.done; }, kForever);
  return state.done ? state.answer : std::string{};
}

}  // namespace torvin::win32::ui
