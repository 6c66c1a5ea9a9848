/*
 * Shows one menu at a time and turns the key-down messages of its window into highlight moves or a
 * chosen action. Open leads to Show, at once or after a delay; Show gives the window a behaviour
 * that feeds Key, and Key ends in Run or CloseOpen when a menu is done with. They share items_,
 * the two highlights and generation_, which CloseOpen raises so that a delayed Show from an
 * earlier Open does nothing.
 */
#include "sim/PopupMenu.h"

#include "core/winsys/Messages.h"

namespace torvin::sim {

void PopupMenus::Open(std::vector<MenuItem> items, bool now) {
  if (now && IsOpen()) return;  // pressed again while its pop-up shows
  CloseOpen();
  if (items.empty()) return;
  if (now) {
    Show(std::move(items));
    return;
  }
  const int generation = generation_;
  core_.After(core_.Jittered(core_.options.latencies.menuOpen), [this, generation, items = std::move(items)]() mutable {
    if (generation == generation_) Show(std::move(items));
  });
}

void PopupMenus::Show(std::vector<MenuItem> items) {
  items_ = std::move(items);
  highlight_ = -1;
  subHighlight_ = -1;
  window_ = core_.Open(0, "#32768", "", [this](const Message& message) {
    if (message.msg == msg::kKeyDown) Key(static_cast<int>(message.wParam));
    return false;
  });
  core_.tree.BeginModalLoop(window_);
}

void PopupMenus::CloseOpen() {
  ++generation_;
  if (!IsOpen()) return;
  const Hwnd window = window_;
  // Cleared before the window is really closed, so Key ignores whatever still arrives for it.
  window_ = 0;
  // Hidden at once; the window goes once the key that closed it has been handled.
  core_.tree.SetVisible(window, false);
  core_.After(0, [this, window] { core_.Close(window); });
}

const std::vector<MenuItem>& PopupMenus::Current() const {
  return subHighlight_ >= 0 ? items_[static_cast<size_t>(highlight_)].submenu : items_;
}

namespace {
int Step(int index, int count, int by) {
  if (index < 0) return by > 0 ? 0 : count - 1;
  // Adding count keeps the sum from going negative: with 5 items, Up from 0 gives (0 - 1 + 5) % 5
  // = 4, and Down from 4 gives 0.
  return (index + by + count) % count;
}
}  // namespace

void PopupMenus::Key(int key) {
  if (window_ == 0) return;
  const bool inSubmenu = subHighlight_ >= 0;
  int& at = inSubmenu ? subHighlight_ : highlight_;
  const int count = static_cast<int>(Current().size());
  switch (key) {
    case vk::kDown:
      at = Step(at, count, 1);
      break;
    case vk::kUp:
      at = Step(at, count, -1);
      break;
    case vk::kRight:
      if (!inSubmenu && highlight_ >= 0 && !items_[static_cast<size_t>(highlight_)].submenu.empty()) subHighlight_ = 0;
      break;
    case 37:  // Left
      subHighlight_ = -1;
      break;
    case vk::kEscape:
      CloseOpen();
      break;
    case vk::kEnter: {
      if (at < 0) {
        CloseOpen();
        break;
      }
      const MenuItem& item = Current()[static_cast<size_t>(at)];
      if (!inSubmenu && !item.submenu.empty()) {
        subHighlight_ = 0;
        break;
      }
      Run(item);
      break;
    }
    default:
      break;
  }
}

void PopupMenus::Run(const MenuItem& item) {
  // Copied because the action may open another menu, which replaces items_ and with it the item
  // this reference points into.
  auto action = item.action;
  core_.log.Add({core_.Now(), ClientEvent::Kind::MenuChosen, "", item.label, {}, {}});
  CloseOpen();
  if (action) action();
}

}  // namespace torvin::sim
