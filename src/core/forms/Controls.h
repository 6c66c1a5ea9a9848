#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/winsys/EventLoop.h"

namespace torvin {

// Where a control sits on its window, in twips (1/1440 inch) from the window's top-left corner.
struct Rect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  int Bottom() const { return top + height; }
};

enum class MouseButton { Left = 1, Right = 2, Middle = 4 };

// Plain models of the controls of the operator's windows. Front-ends render them; the core and
// the tests work on them directly. A change listener, when set, hears every change of the value
// shown (so a front-end or a transcript can follow along).

class Label {
 public:
  enum class Alignment { Left, Center };

  explicit Label(std::string caption = {}) : caption_(std::move(caption)) {}
  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string caption);
  std::function<void(const std::string&)> onChange;
  // A mouse button went down on the label. It runs while the button is held, so that it may
  // start a drag.
  std::function<void()> onMouseDown;
  Rect bounds;
  Alignment alignment = Alignment::Left;
  // Off: one line, cut short with an ellipsis where it does not fit.
  bool wordWrap = true;

 private:
  std::string caption_;
};

class TextBox {
 public:
  explicit TextBox(std::string text = {}) : text_(std::move(text)) {}
  const std::string& Text() const { return text_; }
  void SetText(std::string text);
  // The caret's place, in characters from the start (0 before the first).
  std::size_t SelStart() const { return selStart_; }
  // Clamped to the text's length.
  void SetSelStart(std::size_t at);
  std::function<void()> onChange;
  // Enter pressed in the box.
  std::function<void()> onEnter;
  Rect bounds;
  // Many lines with a scroll bar, and shown only: the operator cannot type into it.
  bool multiLine = false;
  bool locked = false;

 private:
  std::string text_;
  std::size_t selStart_ = 0;
};

class CheckBox {
 public:
  explicit CheckBox(std::string caption = {}) : caption_(std::move(caption)) {}
  const std::string& Caption() const { return caption_; }
  // 0 clear, 1 ticked (2 greyed, as the platform allows).
  int Value() const { return value_; }
  void SetValue(int value) { value_ = value; }
  Rect bounds;

 private:
  std::string caption_;
  int value_ = 0;
};

class ComboBox {
 public:
  ComboBox(std::vector<std::string> items, std::string text) : items_(std::move(items)), text_(std::move(text)) {}
  const std::vector<std::string>& Items() const { return items_; }
  const std::string& Text() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }
  // The operator typed `text` into the box's edit field; without a handler it becomes the text.
  std::function<void(const std::string& text)> onTyped;
  Rect bounds;

 private:
  std::vector<std::string> items_;
  std::string text_;
};

class Button {
 public:
  Button(std::string caption, bool enabled) : caption_(std::move(caption)), enabled_(enabled) {}
  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string caption) { caption_ = std::move(caption); }
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled) { enabled_ = enabled; }
  // Runs the click handler, unless the button is disabled.
  void Click();
  std::function<void()> onClick;
  Rect bounds;

 private:
  std::string caption_;
  bool enabled_;
};

// One change of a list's items, told to whoever keeps a record of the list: `text` inserted at
// `index`, the item at `index` removed, or the items replaced all at once (read them from the list).
struct ListEdit {
  enum class Kind { Insert, Remove, Reset };
  Kind kind = Kind::Reset;
  int index = 0;
  std::string_view text;
};

// An ordered list of texts indexed from 0, holding at most kMaxItems. Beside the items it keeps a
// case-folded count of each text, so that "is this text here, case ignored" costs the same
// whatever the length. The sorted variant keeps its items ascending, case ignored.
class ListBox {
 public:
  static constexpr int kMaxItems = 32767;
  enum class Order { Insertion, Sorted };

  explicit ListBox(Order order = Order::Insertion) : order_(order) {}

  int Count() const { return static_cast<int>(items_.size()); }
  bool Empty() const { return items_.empty(); }
  // Item i; empty text when i is out of range.
  const std::string& Item(int i) const;
  const std::vector<std::string>& Items() const { return items_; }

  // Appends (or inserts in order, when sorted); false when the list is full.
  bool Add(std::string item);
  // Inserts at i (clamped to the ends); false when the list is full. A sorted list puts the item
  // in its place, as Add does.
  bool Insert(int i, std::string item);
  // Removes item i; later items move up by one. Out of range does nothing.
  void Remove(int i);
  // Removes every item for which `doomed` is true, keeping the order of the others, in one pass
  // and with one change notice. Returns how many were removed.
  int RemoveIf(const std::function<bool(const std::string&)>& doomed);
  void Clear();

  // The selected item's index, -1 when none. Removing the selected item leaves none selected;
  // items added or removed before it keep the same item selected.
  int ListIndex() const { return selected_; }
  // Selects item i; -1 (or any index out of range) selects none.
  void Select(int i);

  // Whether some item equals `text`, letter case ignored. False for empty text.
  bool ContainsNoCase(std::string_view text) const;
  // The first index whose item equals `text`, letter case ignored; -1 when none.
  int FindNoCase(std::string_view text) const;

  std::function<void()> onChange;
  // Hears each change of the items, after it is made, before onChange.
  std::function<void(const ListEdit&)> onEdit;
  // A double-click on an entry, after it was selected.
  std::function<void()> onDoubleClick;
  std::function<void(MouseButton button)> onMouseDown;
  Rect bounds;

 private:
  void Index(const std::string& item, int delta);
  void Changed(const ListEdit& edit);

  Order order_;
  std::vector<std::string> items_;
  int selected_ = -1;
  // Each item's lower-case form and how many items have it; made when first needed.
  mutable std::unordered_map<std::string, int> folded_;
  mutable bool indexed_ = false;
};

// A timer of one of the operator's windows, ticking through the event loop.
class Timer {
 public:
  Timer(EventLoop& loop, int intervalMs) : timer_(loop.AddTimer(intervalMs, [this] { Tick(); })) {}
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;

  bool Enabled() const { return timer_.Enabled(); }
  void SetEnabled(bool enabled) { timer_.SetEnabled(enabled); }
  int Interval() const { return timer_.Interval(); }
  void SetInterval(int ms) { timer_.SetInterval(ms); }
  // The tick found nothing to do: the next may wait for the loop's idle rest.
  void Rest() { timer_.Rest(); }
  // Something to do came up: a resting timer ticks after its own interval.
  void Wake() { timer_.Wake(); }
  std::function<void()> onTick;

 private:
  void Tick() {
    if (onTick) onTick();
  }
  TimerHandle timer_;
};

// One of the program's own windows: whether it is shown, kept above every other window,
// minimised, and where it is on the screen (twips). A front-end draws it from this model.
struct FormModel {
  bool visible = true;
  bool topmost = false;
  bool centred = false;
  bool minimized = false;
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  // The front-end's way of letting the mouse move the window (on Windows: ReleaseCapture, then
  // WM_SYSCOMMAND 0xF012 to it). Headless, a drag moves nothing.
  std::function<void()> onDrag = nullptr;
  std::string focus;   // the name of the control with the input focus; empty when none was given it
  int focusGiven = 0;  // how many times a control was given the focus (GiveFocus), each time anew
};

}  // namespace torvin
