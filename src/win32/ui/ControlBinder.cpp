#include "win32/ui/ControlBinder.h"

#include <variant>

#include "core/util/Text.h"
#include "platform/win32/WideText.h"
#include "win32/ui/BarChartView.h"

// The system's headers of controls last: their macros must not touch the program's own names.
#include <commctrl.h>
#include <windowsx.h>

namespace torvin::win32::ui {

// A twip is 1/1440 inch, so one pixel at 96 DPI is 15 twips: a width of 1500 becomes 100.
Place PlaceOf(const Rect& twips) {
  return Place{TwipsToPixels96(twips.left), TwipsToPixels96(twips.top), TwipsToPixels96(twips.width),
               TwipsToPixels96(twips.height)};
}

std::string TextOf(HWND window) {
  // The reported length leaves out the closing null and may exceed the real one. The buffer
  // therefore has one extra place, and the text is cut to the count actually copied: "abc" needs a
  // buffer of 4 and returns 3.
  const int length = GetWindowTextLengthW(window);
  std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
  const int got = GetWindowTextW(window, text.data(), length + 1);
  text.resize(static_cast<std::size_t>(got > 0 ? got : 0));
  return Narrow(text);
}

void SetTextOf(HWND window, const std::string& text) { SetWindowTextW(window, Widen(text).c_str()); }

// A control's own window procedure, wrapped so that the mouse buttons pressed on it reach a handler.
// The hook sits in the control's user data, which the system's own controls leave to the program:
// read for every message, it must not cost a call to the system.
struct ControlBinder::MouseHook {
  WNDPROC original = nullptr;
  std::function<void(int)> handler;

  static LRESULT CALLBACK Procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* hook = reinterpret_cast<MouseHook*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (!hook) return DefWindowProcW(hwnd, message, wParam, lParam);
    const WNDPROC original = hook->original;
    switch (message) {
      case WM_LBUTTONDOWN:
        hook->handler(1);
        break;
      case WM_RBUTTONDOWN:
        hook->handler(2);
        break;
      case WM_MBUTTONDOWN:
        hook->handler(4);
        break;
      case WM_NCDESTROY:
        SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(original));
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
        break;
      default:
        break;
    }
    return CallWindowProcW(original, hwnd, message, wParam, lParam);
  }
};

ControlBinder::ControlBinder(EventLoop& loop) : loop_(loop) {}

ControlBinder::~ControlBinder() {
  if (tips_ != nullptr) DestroyWindow(tips_);
}

void ControlBinder::Attach(HWND parent, int dpi) {
  parent_ = parent;
  dpi_ = dpi;
  font_.Reset(MakeDialogFont(dpi));
}

void ControlBinder::Post(std::function<void()> handler) { loop_.Post(std::move(handler)); }

ControlBinder::Binding& ControlBinder::Make(const char* name, const wchar_t* klass, DWORD style, int id, Place place) {
  auto binding = std::make_unique<Binding>();
  binding->name = name;
  binding->id = id;
  binding->place = place;
  binding->hwnd = CreateWindowExW(
      klass == std::wstring_view(L"EDIT") || klass == std::wstring_view(L"LISTBOX") ? WS_EX_CLIENTEDGE : 0, klass, L"",
      WS_CHILD | WS_VISIBLE | style, Scale(place.left, dpi_), Scale(place.top, dpi_), Scale(place.width, dpi_),
      Scale(place.height, dpi_), parent_, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr),
      /*lpParam=*/nullptr);
  SendMessageW(binding->hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(font_.get()), /*redraw=*/FALSE);
  bindings_.push_back(std::move(binding));
  return *bindings_.back();
}

HWND ControlBinder::Add(const ControlInfo& info, ControlRef model) {
  return std::visit([this, &info](auto* control) { return AddControl(info.name, *control, info.id); }, model);
}

HWND ControlBinder::AddControl(const char* name, Label& model, int id) {
  DWORD style = model.alignment == Label::Alignment::Center ? SS_CENTER : SS_LEFT;
  if (!model.wordWrap) style = SS_LEFTNOWORDWRAP | SS_ENDELLIPSIS;
  if (model.onMouseDown) style |= SS_NOTIFY;
  Binding& b = Make(name, L"STATIC", style | SS_NOPREFIX, id, PlaceOf(model.bounds));
  b.refresh = [hwnd = b.hwnd, &model, shown = std::string(), first = true]() mutable {
    if (!first && shown == model.Caption()) return;
    first = false;
    shown = model.Caption();
    SetTextOf(hwnd, shown);
  };
  b.refresh();
  if (model.onMouseDown) {
    OnMouseDown(
        b.hwnd,
        [&model](int) {
          if (model.onMouseDown) model.onMouseDown();
        },
        When::Immediately);
  }
  return b.hwnd;
}

HWND ControlBinder::AddControl(const char* name, Button& model, int id) {
  Binding& b = Make(name, L"BUTTON", BS_PUSHBUTTON | WS_TABSTOP, id, PlaceOf(model.bounds));
  // -1 matches neither true nor false, so the first refresh sets both the caption and the enabled
  // state.
  b.refresh = [hwnd = b.hwnd, &model, caption = std::string(), enabled = -1]() mutable {
    if (enabled < 0 || caption != model.Caption()) {
      caption = model.Caption();
      SetTextOf(hwnd, caption);
    }
    if (enabled != static_cast<int>(model.Enabled())) {
      enabled = model.Enabled();
      EnableWindow(hwnd, model.Enabled());
    }
  };
  b.command = [this, &model](int code) {
    if (code == BN_CLICKED) Post([&model] { model.Click(); });
  };
  b.refresh();
  return b.hwnd;
}

RECT ControlBinder::PlaceOnWindow(const Binding& binding) const {
  const Place& p = binding.place;
  const int left = Scale(p.left, dpi_);
  const int top = Scale(p.top, dpi_);
  return RECT{left, top, left + Scale(p.width, dpi_), top + Scale(p.height, dpi_)};
}

// A disabled control takes no mouse input: the pointer resting on it rests on the window beneath,
// so the tip is a tool of that window over the control's place. It shows only while the control is
// disabled, since an enabled control takes the pointer's moves itself. The tool's size is the one
// every comctl32 takes, XP's 5.82 as well as 6.0.
void ControlBinder::HintWhileDisabled(const std::string& name, const std::string& hint) {
  Binding* found = nullptr;
  for (const auto& binding : bindings_) {
    if (binding->name == name) found = binding.get();
  }
  if (found == nullptr) return;
  Binding& binding = *found;
  if (tips_ == nullptr) {
    INITCOMMONCONTROLSEX classes{sizeof classes, ICC_WIN95_CLASSES};
    InitCommonControlsEx(&classes);
    // Shown also while the window is not the active one: the operator works in the client beside it.
    // The tips' window has no owner: Wine takes an owner off the top whenever its tips window
    // hides, which would drop the always-on-top main window under the client's.
    tips_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX,
                            CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, /*hWndParent=*/nullptr,
                            /*hMenu=*/nullptr, GetModuleHandleW(nullptr), /*lpParam=*/nullptr);
    if (tips_ == nullptr) return;
    // Long tips wrap to lines of this width.
    SendMessageW(tips_, TTM_SETMAXTIPWIDTH, 0, Scale(300, dpi_));
  }
  std::wstring text = Widen(hint);
  TOOLINFOW tool{};
  tool.cbSize = TTTOOLINFOW_V2_SIZE;
  tool.uFlags = TTF_SUBCLASS;
  tool.hwnd = parent_;
  tool.uId = static_cast<UINT_PTR>(binding.id);
  tool.rect = PlaceOnWindow(binding);
  tool.lpszText = text.data();
  binding.hinted = SendMessageW(tips_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool)) != FALSE;
}

HWND ControlBinder::AddControl(const char* name, TextBox& model, int id) {
  DWORD style = model.multiLine ? ES_MULTILINE | ES_AUTOVSCROLL | WS_VSCROLL : ES_AUTOHSCROLL;
  if (model.locked) style |= ES_READONLY;
  Binding& b = Make(name, L"EDIT", style | WS_TABSTOP, id, PlaceOf(model.bounds));
  b.refresh = [hwnd = b.hwnd, &model, shown = std::string(), first = true]() mutable {
    if (!first && shown == model.Text()) return;
    first = false;
    shown = model.Text();
    // A text the box already holds came from the operator's typing: the box keeps it and its caret.
    if (TextOf(hwnd) == shown) return;
    SetTextOf(hwnd, shown);
    // The caret where the model has it; at the end, the box scrolls to show it.
    const bool atEnd = model.SelStart() >= CharCount(shown);
    const WPARAM at = atEnd ? static_cast<WPARAM>(GetWindowTextLengthW(hwnd)) : model.SelStart();
    SendMessageW(hwnd, EM_SETSEL, at, static_cast<LPARAM>(at));
    SendMessageW(hwnd, EM_SCROLLCARET, 0, 0);
  };
  b.command = [hwnd = b.hwnd, &model](int code) {
    if (code == EN_CHANGE) model.SetText(TextOf(hwnd));
  };
  b.enter = [this, &model] {
    Post([&model] {
      if (model.onEnter) model.onEnter();
    });
  };
  b.refresh();
  return b.hwnd;
}

HWND ControlBinder::AddControl(const char* name, ListBox& model, int id) {
  Binding& b = Make(name, L"LISTBOX", LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | LBS_HASSTRINGS | WS_VSCROLL | WS_TABSTOP, id,
                    PlaceOf(model.bounds));
  b.refresh = [hwnd = b.hwnd, &model, shown = std::vector<std::string>()]() mutable {
    const std::vector<std::string>& items = model.Items();
    if (shown != items) {
      SendMessageW(hwnd, WM_SETREDRAW, FALSE, 0);
      // Lists mostly grow at the end or lose their first entries: only the difference is redone.
      std::size_t same = 0;
      while (same < shown.size() && same < items.size() && shown[same] == items[same]) ++same;
      if (same == shown.size()) {
        for (std::size_t i = same; i < items.size(); ++i) {
          SendMessageW(hwnd, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Widen(items[i]).c_str()));
        }
      } else {
        SendMessageW(hwnd, LB_RESETCONTENT, 0, 0);
        for (const std::string& item : items) {
          SendMessageW(hwnd, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Widen(item).c_str()));
        }
      }
      shown = items;
      SendMessageW(hwnd, WM_SETREDRAW, TRUE, 0);
      InvalidateRect(hwnd, nullptr, TRUE);
    }
    if (SendMessageW(hwnd, LB_GETCURSEL, 0, 0) != model.ListIndex()) {
      SendMessageW(hwnd, LB_SETCURSEL, static_cast<WPARAM>(model.ListIndex()), 0);
    }
  };
  b.command = [this, hwnd = b.hwnd, &model](int code) {
    if (code == LBN_SELCHANGE || code == LBN_DBLCLK) {
      model.Select(static_cast<int>(SendMessageW(hwnd, LB_GETCURSEL, 0, 0)));
    }
    if (code == LBN_DBLCLK && model.onDoubleClick)
      Post([&model] {
        if (model.onDoubleClick) model.onDoubleClick();
      });
  };
  b.refresh();
  if (model.onMouseDown) {
    OnMouseDown(
        b.hwnd,
        [&model](int button) {
          if (model.onMouseDown) model.onMouseDown(static_cast<MouseButton>(button));
        },
        When::Posted);
  }
  return b.hwnd;
}

HWND ControlBinder::AddControl(const char* name, CheckBox& model, int id) {
  Binding& b = Make(name, L"BUTTON", BS_AUTOCHECKBOX | WS_TABSTOP, id, PlaceOf(model.bounds));
  SetTextOf(b.hwnd, model.Caption());
  b.refresh = [hwnd = b.hwnd, &model, shown = -1]() mutable {
    if (shown == model.Value()) return;
    shown = model.Value();
    SendMessageW(hwnd, BM_SETCHECK,
                 static_cast<WPARAM>(shown == 1   ? BST_CHECKED
                                     : shown == 2 ? BST_INDETERMINATE
                                                  : BST_UNCHECKED),
                 0);
  };
  b.command = [hwnd = b.hwnd, &model](int code) {
    if (code == BN_CLICKED) model.SetValue(SendMessageW(hwnd, BM_GETCHECK, 0, 0) == BST_CHECKED ? 1 : 0);
  };
  b.refresh();
  return b.hwnd;
}

HWND ControlBinder::AddControl(const char* name, ComboBox& model, int id) {
  Binding& b =
      Make(name, L"COMBOBOX", CBS_DROPDOWN | CBS_AUTOHSCROLL | WS_VSCROLL | WS_TABSTOP, id, PlaceOf(model.bounds));
  for (const std::string& item : model.Items()) {
    SendMessageW(b.hwnd, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Widen(item).c_str()));
  }
  auto shown = std::make_shared<std::string>();
  auto first = std::make_shared<bool>(true);
  b.refresh = [hwnd = b.hwnd, &model, shown, first] {
    // While the operator types, the box shows what is typed; the model's text comes back when
    // the focus leaves.
    const HWND focus = GetFocus();
    if (focus == hwnd || IsChild(hwnd, focus)) return;
    if (!*first && *shown == model.Text()) return;
    *first = false;
    *shown = model.Text();
    if (TextOf(hwnd) == *shown) return;
    SetTextOf(hwnd, *shown);
  };
  b.command = [hwnd = b.hwnd, &model, shown, first](int code) {
    if (code == CBN_SELCHANGE) {
      const LRESULT i = SendMessageW(hwnd, CB_GETCURSEL, 0, 0);
      if (i >= 0 && static_cast<std::size_t>(i) < model.Items().size()) {
        model.SetText(model.Items()[static_cast<std::size_t>(i)]);
      }
    }
    if (code == CBN_EDITCHANGE) {
      if (model.onTyped) {
        model.onTyped(TextOf(hwnd));
      } else {
        model.SetText(TextOf(hwnd));
      }
    }
    if (code == CBN_KILLFOCUS) *first = true;
  };
  b.refresh();
  return b.hwnd;
}

HWND ControlBinder::AddControl(const char* name, BarChart& model, int id) {
  Binding& b = Make(name, BarChartClass(), 0, id, PlaceOf(model.bounds));
  DrawFrom(b.hwnd, model);
  // Redrawn only when what it shows changed: the window's refresh comes every half second.
  b.refresh = [hwnd = b.hwnd, &model, values = model.Values(), marks = model.Marks()]() mutable {
    if (values == model.Values() && marks == model.Marks()) return;
    values = model.Values();
    marks = model.Marks();
    InvalidateRect(hwnd, /*lpRect=*/nullptr, /*bErase=*/FALSE);
  };
  return b.hwnd;
}

void ControlBinder::OnMouseDown(HWND control, std::function<void(int button)> handler, When when) {
  auto hook = std::make_unique<MouseHook>();
  if (when == When::Posted) {
    hook->handler = [this, handler = std::move(handler)](int button) { Post([handler, button] { handler(button); }); };
  } else {
    hook->handler = std::move(handler);
  }
  SetWindowLongPtrW(control, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(hook.get()));
  hook->original = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrW(control, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&MouseHook::Procedure)));
  hooks_.push_back(std::move(hook));
}

void ControlBinder::Refresh() {
  for (const auto& binding : bindings_) {
    if (binding->refresh) binding->refresh();
  }
}

// True means the ID belongs to a control here, even if that control has nothing to do for this
// code.
bool ControlBinder::Command(int id, int code) {
  for (const auto& binding : bindings_) {
    if (binding->id != id) continue;
    if (binding->command) binding->command(code);
    return true;
  }
  return false;
}

// Only text boxes set an Enter action, so with the focus on another kind of control nothing
// happens.
void ControlBinder::Enter(HWND focus) {
  for (const auto& binding : bindings_) {
    if (binding->hwnd == focus && binding->enter) binding->enter();
  }
}

void ControlBinder::Rescale(int dpi) {
  dpi_ = dpi;
  font_.Reset(MakeDialogFont(dpi));
  for (const auto& b : bindings_) {
    SendMessageW(b->hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(font_.get()), /*redraw=*/TRUE);
    SetWindowPos(b->hwnd, nullptr, Scale(b->place.left, dpi), Scale(b->place.top, dpi), Scale(b->place.width, dpi),
                 Scale(b->place.height, dpi), SWP_NOZORDER | SWP_NOACTIVATE);
    if (b->hinted) {
      TOOLINFOW tool{};
      tool.cbSize = TTTOOLINFOW_V2_SIZE;
      tool.hwnd = parent_;
      tool.uId = static_cast<UINT_PTR>(b->id);
      tool.rect = PlaceOnWindow(*b);
      SendMessageW(tips_, TTM_NEWTOOLRECTW, 0, reinterpret_cast<LPARAM>(&tool));
    }
  }
  if (tips_ != nullptr) SendMessageW(tips_, TTM_SETMAXTIPWIDTH, 0, Scale(300, dpi));
}

HWND ControlBinder::ControlNamed(const std::string& name) const {
  for (const auto& binding : bindings_) {
    if (binding->name == name) return binding->hwnd;
  }
  return nullptr;
}

}  // namespace torvin::win32::ui
