#include "wintree/WindowTree.h"

#include <algorithm>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <utility>

#include "core/util/Text.h"
#include "core/winsys/Messages.h"
#include "wintree/ClassIds.h"
#include "wintree/Scheduler.h"
#include "wintree/WindowTable.h"

namespace torvin::sim {

namespace {

// ShowWindow commands the tree understands.
constexpr int kSwHide = 0;
constexpr int kSwShowMinimized = 2;
constexpr int kSwMinimize = 6;
constexpr int kSwShowMinNoActive = 7;
// SetWindowPos insert-after values and the flag that keeps the stacking order.
constexpr std::intptr_t kHwndTop = 0;
constexpr std::intptr_t kHwndBottom = 1;
constexpr std::uint32_t kSwpNoZOrder = 4;

// Edit controls keep their text themselves; the caption functions of another process never see it.
bool HoldsOwnText(std::string_view cls) {
  return EqualsNoCase(cls, "Edit") || EqualsNoCase(cls, "_AOL_Edit") || EqualsNoCase(cls, "RICHCNTL");
}

std::vector<Hwnd> Handles(const std::vector<ChildLink>& list) {
  std::vector<Hwnd> handles;
  handles.reserve(list.size());
  for (const ChildLink& link : list) handles.push_back(link.handle);
  return handles;
}

}  // namespace

// What the tree holds besides its windows.
struct WindowTree::Impl {
  struct Menu {
    std::vector<Hmenu> submenus;
    std::vector<int> itemIds;
  };
  struct Profile {
    // Folded section -> folded key -> value.
    std::map<std::string, std::map<std::string, std::string>> sections;
  };

  WindowTable windows;
  ClassIds classIds;
  Hwnd nextHandle = 0x10010;
  std::map<Hmenu, Menu> menus;
  Hmenu nextMenu = 0x20010;
  // Process id -> address -> byte.
  std::map<std::uint32_t, std::map<std::uint32_t, std::uint8_t>> memory;
  std::map<ProcessHandle, std::uint32_t> openProcesses;
  ProcessHandle nextProcessHandle = 0x30010;
  std::map<std::string, Profile> profiles;  // by folded path
  std::set<std::string> files;              // folded paths
  Point cursor;
  Scheduler posted;
  Micros lastPostDue = 0;
  std::vector<ListItem> nowhere;  // Items() of a window that does not exist

  const TreeWindow* Find(Hwnd h) const { return windows.Find(h); }
  bool KnownProcess(std::uint32_t processId) const {
    if (memory.count(processId)) return true;
    return windows.Any([&](const TreeWindow& w) { return w.processId == processId; });
  }
};

WindowTree::WindowTree(EventLoop& loop) : impl_(std::make_unique<Impl>()), loop_(loop) {
  loop_.AddWorld(&impl_->posted);
}

WindowTree::~WindowTree() { loop_.RemoveWorld(&impl_->posted); }

// --- Building and changing windows ---

Hwnd WindowTree::Create(Hwnd parent, std::string cls, std::string caption, std::uint32_t processId) {
  if (parent != 0 && !impl_->Find(parent)) parent = 0;
  const Hwnd handle = impl_->nextHandle++;
  TreeWindow window;
  window.handle = handle;
  window.parent = parent;
  window.listLike = ListBox::IsListClass(cls);
  window.classId = impl_->classIds.Add(cls);
  window.cls = std::move(cls);
  // An edit control starts with the text it was made with; the window system keeps that as its
  // caption, whatever the control is given to hold later.
  if (HoldsOwnText(window.cls)) window.text.emplace(caption);
  window.caption.Set(std::move(caption));
  window.processId = processId;
  impl_->windows.Add(std::move(window));
  return handle;
}

void WindowTree::Destroy(Hwnd window) {
  const TreeWindow* w = impl_->Find(window);
  if (!w) return;
  for (Hwnd child : Handles(w->children)) Destroy(child);
  impl_->windows.Remove(window);
}

bool WindowTree::Exists(Hwnd window) const { return impl_->Find(window) != nullptr; }

void WindowTree::BringToTop(Hwnd window) {
  const TreeWindow* w = impl_->Find(window);
  if (!w) return;
  std::vector<ChildLink>& siblings = impl_->windows.ChangeSiblings(*w);
  siblings.erase(WindowTable::Place(siblings, window));
  siblings.insert(siblings.begin(), WindowTable::LinkOf(*w));
}

void WindowTree::SetBehaviour(Hwnd window, Behaviour behaviour) {
  if (TreeWindow* w = impl_->windows.Change(window)) w->behaviour = std::move(behaviour);
}

void WindowTree::SetCaption(Hwnd window, std::string caption) {
  if (TreeWindow* w = impl_->windows.Change(window)) w->caption.Set(std::move(caption));
}

void WindowTree::SetText(Hwnd window, std::string text) {
  if (TreeWindow* w = impl_->windows.Change(window)) w->Content().Set(std::move(text));
}

const std::string& WindowTree::TextOf(Hwnd window) const {
  static const std::string kNone;
  const auto* w = impl_->Find(window);
  return w ? w->Content().bytes() : kNone;
}

const std::string& WindowTree::CaptionOf(Hwnd window) const {
  static const std::string kNone;
  const auto* w = impl_->Find(window);
  return w ? w->caption.bytes() : kNone;
}

const std::string& WindowTree::ClassOf(Hwnd window) const {
  static const std::string kNone;
  const auto* w = impl_->Find(window);
  return w ? w->cls : kNone;
}

Hwnd WindowTree::ParentOf(Hwnd window) const {
  const auto* w = impl_->Find(window);
  return w ? w->parent : 0;
}

std::vector<Hwnd> WindowTree::ChildrenOf(Hwnd window) const {
  if (window == 0) return Handles(impl_->windows.TopLevel());
  const auto* w = impl_->Find(window);
  return w ? Handles(w->children) : std::vector<Hwnd>{};
}

std::vector<Hwnd> WindowTree::Descendants(Hwnd window) const {
  std::vector<Hwnd> out;
  std::vector<Hwnd> pending = ChildrenOf(window);
  std::reverse(pending.begin(), pending.end());
  while (!pending.empty()) {
    const Hwnd next = pending.back();
    pending.pop_back();
    out.push_back(next);
    const std::vector<Hwnd> children = Handles(impl_->Find(next)->children);
    pending.insert(pending.end(), children.rbegin(), children.rend());
  }
  return out;
}

void WindowTree::SetVisible(Hwnd window, bool visible) {
  if (TreeWindow* w = impl_->windows.Change(window)) w->visible = visible;
}

bool WindowTree::Minimized(Hwnd window) const {
  const auto* w = impl_->Find(window);
  return w && w->minimized;
}

void WindowTree::SetMinimized(Hwnd window, bool minimized) {
  if (TreeWindow* w = impl_->windows.Change(window)) w->minimized = minimized;
}

WindowTree::Rect WindowTree::RectOf(Hwnd window) const {
  const auto* w = impl_->Find(window);
  return w ? w->rect : Rect{};
}

bool WindowTree::Topmost(Hwnd window) const {
  const auto* w = impl_->Find(window);
  return w && w->topmost;
}

int WindowTree::CheckOf(Hwnd window) const {
  const auto* w = impl_->Find(window);
  return w ? w->check : 0;
}

std::vector<ListItem>& WindowTree::Items(Hwnd window) {
  TreeWindow* w = impl_->windows.Change(window);
  if (!w) {
    impl_->nowhere.clear();
    return impl_->nowhere;
  }
  w->listLike = true;
  return w->list.Items();
}

int WindowTree::CurSel(Hwnd window) const {
  const auto* w = impl_->Find(window);
  return w ? static_cast<int>(w->list.Selected()) : -1;
}

void WindowTree::SetCurSel(Hwnd window, int index) {
  if (TreeWindow* w = impl_->windows.Change(window)) w->list.Select(index);
}

void WindowTree::SetMenu(Hwnd window, std::vector<std::vector<int>> submenuItemIds) {
  TreeWindow* w = impl_->windows.Change(window);
  if (!w) return;
  Impl::Menu bar;
  for (auto& ids : submenuItemIds) {
    const Hmenu sub = impl_->nextMenu++;
    impl_->menus[sub].itemIds = std::move(ids);
    bar.submenus.push_back(sub);
  }
  const Hmenu handle = impl_->nextMenu++;
  impl_->menus[handle] = std::move(bar);
  w->menu = handle;
}

void WindowTree::WriteMemory(std::uint32_t processId, std::uint32_t address, const std::vector<std::uint8_t>& bytes) {
  auto& space = impl_->memory[processId];
  for (std::size_t i = 0; i < bytes.size(); ++i) space[static_cast<std::uint32_t>(address + i)] = bytes[i];
}

void WindowTree::WriteMemory32(std::uint32_t processId, std::uint32_t address, std::uint32_t value) {
  WriteMemory(processId, address,
              {static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8),
               static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 24)});
}

void WindowTree::SetProfileString(std::string file, std::string section, std::string key, std::string value) {
  impl_->profiles[ToLower(file)].sections[ToLower(section)][ToLower(key)] = std::move(value);
}

void WindowTree::AddFile(std::string path) { impl_->files.insert(ToLower(path)); }

void WindowTree::RemoveFile(const std::string& path) { impl_->files.erase(ToLower(path)); }

// --- Messages ---

// The tree's own handling comes first, as a window's class's default handling would (only the
// messages that change the window ask the table for it to be changed), then the behaviour.
std::intptr_t WindowTree::Deliver(Hwnd window, const Message& message) {
  const TreeWindow* w = impl_->Find(window);
  if (!w) return 0;
  std::intptr_t result = 0;
  switch (message.msg) {
    case msg::kSetText:
      impl_->windows.Change(window)->Content().Set(message.text);
      result = 1;
      break;
    case msg::kGetTextLength:
      result = static_cast<std::intptr_t>(w->Content().Chars());
      break;
    case msg::kSetCheck:
      impl_->windows.Change(window)->check = CheckStateOf(message.wParam);
      break;
    default:
      if (!w->listLike) break;
      switch (message.msg) {
        case msg::kListGetCount:
          result = w->list.Count();
          break;
        case msg::kListGetTextLen: {
          const ListItem* item = w->list.At(message.wParam);
          result = item ? static_cast<std::intptr_t>(CharCount(item->text)) : kListError;
          break;
        }
        case msg::kListGetItemData:
          result = w->list.DataAt(message.wParam);
          break;
        case msg::kSetCurSel:
          result = impl_->windows.Change(window)->list.Select(message.wParam);
          break;
        case msg::kListFindStringExact:
          result = w->list.FindExact(message.wParam, message.text);
          break;
        default:
          break;
      }
  }
  // The behaviour may change or destroy the window; nothing of it is used after this call.
  const Behaviour behaviour = w->behaviour;
  const bool kept = behaviour && behaviour(window, message);
  if (message.msg == msg::kClose && !kept) Destroy(window);
  return result;
}

namespace {
constexpr Micros kModalStep = Millis(10);
}  // namespace

void WindowTree::BeginModalLoop(Hwnd window) {
  if (deliveringSent_ && modalOpened_ == 0) modalOpened_ = window;
}

std::intptr_t WindowTree::DeliverSent(Hwnd window, const Message& message) {
  modalOpened_ = 0;
  deliveringSent_ = true;
  const std::intptr_t result = Deliver(window, message);
  deliveringSent_ = false;
  const Hwnd modal = std::exchange(modalOpened_, 0);
  if (modal == 0) return result;
  if (onModalCall) onModalCall(window, message, modal);
  const Micros deadline = loop_.Now() + modalCallLimit;
  // The caller is blocked: time goes by in steps a person would notice, the worlds act, nothing of
  // the caller runs.
  while (Exists(modal) && impl_->Find(modal)->visible && loop_.Now() < deadline) loop_.Spend(kModalStep);
  return result;
}

void WindowTree::Record(Hwnd window, const Message& message, bool posted) {
  if (!recording_) return;
  records_.push_back(MessageRecord{loop_.Now(), window, ClassOf(window), message, posted});
}

void WindowTree::SilenceUntil(Micros until) {
  if (loop_.Now() >= silentUntil_) silentSince_ = loop_.Now();
  silentUntil_ = std::max(silentUntil_, until);
  impl_->posted.HoldUntil(silentUntil_);
}

bool WindowTree::AwaitAnswer() {
  const Micros now = loop_.Now();
  if (now >= silentUntil_) return true;
  const Micros givesUp = std::max(now, silentSince_ + hungAfter);
  if (givesUp > now) loop_.Spend(std::min(givesUp, silentUntil_) - now);
  return loop_.Now() >= silentUntil_;
}

bool WindowTree::Answers(Hwnd window) {
  loop_.Spend(callCost);
  return Exists(window) && AwaitAnswer() && Exists(window);
}

std::intptr_t WindowTree::SendMessage(Hwnd window, std::uint32_t msg, std::intptr_t wParam, std::intptr_t lParam) {
  loop_.Spend(callCost);
  if (!Exists(window) || !AwaitAnswer() || !Exists(window)) return 0;
  const Message message{msg, wParam, lParam, {}};
  Record(window, message, false);
  return DeliverSent(window, message);
}

std::intptr_t WindowTree::SendTextMessage(Hwnd window, std::uint32_t msg, std::intptr_t wParam, std::string_view text) {
  loop_.Spend(callCost);
  if (!Exists(window) || !AwaitAnswer() || !Exists(window)) return 0;
  const Message message{msg, wParam, 0, std::string(text)};
  Record(window, message, false);
  return DeliverSent(window, message);
}

std::string WindowTree::SendReadTextMessage(Hwnd window, std::uint32_t msg, std::intptr_t wParam, int bufferChars) {
  loop_.Spend(callCost);
  if (!Exists(window) || bufferChars <= 0 || !AwaitAnswer() || !Exists(window)) return {};
  const Message message{msg, wParam, 0, {}};
  Record(window, message, false);
  std::string text;
  const TreeWindow& w = *impl_->Find(window);
  if (msg == torvin::msg::kGetText && wParam > 0) {
    const auto limit = static_cast<std::size_t>(std::min<std::intptr_t>(wParam, bufferChars) - 1);
    const WindowText& content = w.Content();
    text = limit >= content.Chars() ? content.bytes() : CharSubstr(content.bytes(), 0, limit);
  } else if (const ListItem* item = w.listLike && msg == torvin::msg::kListGetText ? w.list.At(wParam) : nullptr) {
    text = CharSubstr(item->text, 0, static_cast<std::size_t>(bufferChars - 1));
  }
  DeliverSent(window, message);
  return text;
}

bool WindowTree::PostMessage(Hwnd window, std::uint32_t msg, std::intptr_t wParam, std::intptr_t lParam) {
  loop_.Spend(callCost);
  if (!Exists(window)) return false;
  const Message message{msg, wParam, lParam, {}};
  Record(window, message, true);
  // Handled in the order posted, even if postDelay shrinks in between.
  const Micros due = std::max(loop_.Now() + postDelay, impl_->lastPostDue);
  impl_->lastPostDue = due;
  impl_->posted.At(due, [this, window, message] { Deliver(window, message); });
  return true;
}

// --- Windows ---

Hwnd WindowTree::FindWindow(std::string_view cls, std::optional<std::string_view> title) {
  loop_.Spend(callCost);
  const int classId = impl_->classIds.Of(cls);
  for (const ChildLink& link : impl_->windows.TopLevel()) {
    if (link.classId == classId && (!title || EqualsNoCase(link.window->caption.bytes(), *title))) return link.handle;
  }
  return 0;
}

Hwnd WindowTree::FindChild(Hwnd parent, Hwnd after, std::string_view cls, std::optional<std::string_view> title) {
  loop_.Spend(callCost);
  Impl& impl = *impl_;
  FinderCache& finders = impl.windows.Finders();
  const std::vector<ChildLink>* children = &impl.windows.TopLevel();
  if (parent != 0) {
    const TreeWindow* owner = impl.Find(parent);
    if (owner == nullptr) return 0;
    children = &owner->children;
  }
  const ChildLink* const first = children->data();
  const ChildLink* const end = first + children->size();
  const ChildLink* link = first;
  if (after != 0) {
    link = first + FinderCache::PlaceIn(finders.childWalk, *children, after);
    if (link == end) return 0;
    ++link;
  }
  const int classId = impl.classIds.Of(cls);
  for (; link != end; ++link) {
    if (link->classId != classId || (title && !EqualsNoCase(link->window->caption.bytes(), *title))) continue;
    finders.childWalk = FinderCache::Walk{children, static_cast<std::size_t>(link - first)};
    return link->handle;
  }
  return 0;
}

Hwnd WindowTree::FirstChild(Hwnd window) {
  loop_.Spend(callCost);
  const auto* w = impl_->Find(window);
  impl_->windows.Finders().siblingWalk = FinderCache::Walk{w ? &w->children : nullptr, 0};
  return w && !w->children.empty() ? w->children.front().handle : 0;
}

Hwnd WindowTree::NextSibling(Hwnd window) {
  loop_.Spend(callCost);
  // Walks go from one sibling to the next: where the last step ended is tried first. A window
  // found in a list is alive, so the window itself need not be looked up.
  FinderCache::Walk& walk = impl_->windows.Finders().siblingWalk;
  const std::vector<ChildLink>* siblings = walk.list;
  std::size_t at = walk.at;
  if (siblings == nullptr || at >= siblings->size() || (*siblings)[at].handle != window) {
    const auto* w = impl_->Find(window);
    if (!w) return 0;
    siblings = &impl_->windows.SiblingsOf(*w);
    at = FinderCache::PlaceIn(FinderCache::Walk{}, *siblings, window);
  }
  walk = FinderCache::Walk{siblings, at + 1};
  return at + 1 < siblings->size() ? (*siblings)[at + 1].handle : 0;
}

std::string WindowTree::ClassName(Hwnd window, int bufferChars) {
  loop_.Spend(callCost);
  const auto* w = impl_->Find(window);
  if (!w || bufferChars <= 0) return {};
  return CharSubstr(w->cls, 0, static_cast<std::size_t>(bufferChars - 1));
}

std::string WindowTree::Caption(Hwnd window) {
  loop_.Spend(callCost);
  const auto* w = impl_->Find(window);
  return w ? w->caption.bytes() : std::string{};
}

// The tree's own caption, not a copy: nothing changes it before the caller's next call.
std::string_view WindowTree::ReadCaption(Hwnd window, std::string&) {
  loop_.Spend(callCost);
  const auto* w = impl_->Find(window);
  return w ? std::string_view(w->caption.bytes()) : std::string_view();
}

// The walk reads nothing but the tree: its answer and the number of calls it makes are worked out
// here, and when no world acts before those calls are over, nothing could have changed what they
// saw, so the time they cost passes at once. Otherwise the calls are made one by one.
Hwnd WindowTree::FirstChildWithCaption(Hwnd parent, const LikePattern& pattern, int limit) {
  Impl& impl = *impl_;
  FinderCache& finders = impl.windows.Finders();
  const auto* known = finders.FindCaptionWalk([&](const FinderCache::CaptionWalk& asked) {
    return asked.parent == parent && asked.limit == limit && asked.pattern == pattern;
  });
  if (known == nullptr) {
    std::size_t calls = 1;  // FirstChild
    Hwnd found = 0;
    if (const auto* w = impl.Find(parent)) {
      const std::size_t tried = std::min(w->children.size(), static_cast<std::size_t>(std::max(limit, 0)));
      std::size_t i = 0;
      while (i < tried && !pattern.MatchesUpperCased(w->children[i].window->caption.bytes())) ++i;
      if (i < tried) found = w->children[i].handle;
      // ReadCaption for each child tried, NextSibling after each that did not match.
      calls += found != 0 ? 2 * i + 1 : 2 * tried;
    }
    known = &finders.KeepCaptionWalk(FinderCache::CaptionWalk{parent, limit, pattern}, {found, calls});
  }
  if (loop_.SpendIfQuiet(static_cast<Micros>(known->calls) * callCost)) return known->found;
  return WindowSystem::FirstChildWithCaption(parent, pattern, limit);
}

// As FirstChildWithCaption: worked out on the tree, and made at once when no world acts meanwhile.
Hwnd WindowTree::FirstChildHolding(Hwnd parent, std::string_view cls, std::string_view childCls,
                                   std::optional<std::string_view> childTitle) {
  if (parent == 0) return WindowSystem::FirstChildHolding(parent, cls, childCls, childTitle);
  Impl& impl = *impl_;
  const int classId = impl.classIds.Of(cls);
  const int childClassId = impl.classIds.Of(childCls);
  FinderCache& finders = impl.windows.Finders();
  const auto* known = finders.FindHoldingWalk([&](const FinderCache::HoldingWalk& asked) {
    return asked.parent == parent && asked.classId == classId && asked.childClassId == childClassId &&
           asked.childTitle == childTitle;
  });
  if (known == nullptr) {
    std::size_t calls = 1;  // FindChild of the first
    Hwnd found = 0;
    if (const TreeWindow* w = impl.Find(parent)) {
      for (const ChildLink& link : w->children) {
        if (link.classId != classId) continue;
        ++calls;  // FindChild of its child
        bool holds = false;
        for (const ChildLink& child : link.window->children) {
          holds = child.classId == childClassId &&
                  (!childTitle || EqualsNoCase(child.window->caption.bytes(), *childTitle));
          if (holds) break;
        }
        if (holds) {
          found = link.handle;
          break;
        }
        ++calls;  // FindChild of the next
      }
    }
    FinderCache::HoldingWalk asked{parent, classId, childClassId, std::nullopt};
    if (childTitle) asked.childTitle.emplace(*childTitle);
    known = &finders.KeepHoldingWalk(std::move(asked), {found, calls});
  }
  if (loop_.SpendIfQuiet(static_cast<Micros>(known->calls) * callCost)) return known->found;
  return WindowSystem::FirstChildHolding(parent, cls, childCls, childTitle);
}

void WindowTree::SetWindowPos(Hwnd window, std::intptr_t insertAfter, int x, int y, int cx, int cy,
                              std::uint32_t flags) {
  loop_.Spend(callCost);
  TreeWindow* w = impl_->windows.Change(window);
  if (!w) return;
  if (!(flags & kSwpNoMove)) w->rect.x = x, w->rect.y = y;
  if (!(flags & kSwpNoSize)) w->rect.cx = cx, w->rect.cy = cy;
  if (flags & kSwpNoZOrder) return;
  if (insertAfter == kHwndTopmost) w->topmost = true;
  if (insertAfter == kHwndNotTopmost) {
    // Already among the windows that are not topmost: the stacking order stays as it is.
    w->topmost = false;
    return;
  }
  std::vector<ChildLink>& siblings = impl_->windows.ChangeSiblings(*w);
  siblings.erase(WindowTable::Place(siblings, window));
  const ChildLink link = WindowTable::LinkOf(*w);
  if (insertAfter == kHwndTop || insertAfter == kHwndTopmost) {
    siblings.insert(siblings.begin(), link);
  } else if (insertAfter == kHwndBottom) {
    siblings.push_back(link);
  } else {
    auto at = WindowTable::Place(siblings, static_cast<Hwnd>(insertAfter));
    siblings.insert(at == siblings.end() ? at : at + 1, link);
  }
}

void WindowTree::ShowWindow(Hwnd window, int command) {
  loop_.Spend(callCost);
  TreeWindow* w = impl_->windows.Change(window);
  if (!w) return;
  if (command == kSwHide) {
    w->visible = false;
    return;
  }
  w->visible = true;
  w->minimized = command == kSwMinimize || command == kSwShowMinimized || command == kSwShowMinNoActive;
}

bool WindowTree::IsWindowVisible(Hwnd window) {
  loop_.Spend(callCost);
  for (const auto* w = impl_->Find(window); w; w = impl_->Find(w->parent)) {
    if (!w->visible) return false;
    if (w->parent == 0) return true;
  }
  return false;
}

// --- Pointer and menus ---

Point WindowTree::GetCursorPos() {
  loop_.Spend(callCost);
  return impl_->cursor;
}

void WindowTree::SetCursorPos(int x, int y) {
  loop_.Spend(callCost);
  impl_->cursor =
      Point{std::clamp(x, 0, std::max(screenWidthPx - 1, 0)), std::clamp(y, 0, std::max(screenHeightPx - 1, 0))};
}

Hmenu WindowTree::GetMenu(Hwnd window) {
  loop_.Spend(callCost);
  const auto* w = impl_->Find(window);
  return w ? w->menu : 0;
}

Hmenu WindowTree::GetSubMenu(Hmenu menu, int position) {
  loop_.Spend(callCost);
  auto it = impl_->menus.find(menu);
  if (it == impl_->menus.end() || position < 0 || position >= static_cast<int>(it->second.submenus.size())) return 0;
  return it->second.submenus[static_cast<std::size_t>(position)];
}

int WindowTree::GetMenuItemID(Hmenu menu, int position) {
  loop_.Spend(callCost);
  auto it = impl_->menus.find(menu);
  if (it == impl_->menus.end() || position < 0 || position >= static_cast<int>(it->second.itemIds.size())) return -1;
  return it->second.itemIds[static_cast<std::size_t>(position)];
}

void WindowTree::ReleaseCapture() { loop_.Spend(callCost); }

// --- Processes ---

std::uint32_t WindowTree::WindowProcessId(Hwnd window) {
  loop_.Spend(callCost);
  const auto* w = impl_->Find(window);
  return w ? w->processId : 0;
}

ProcessHandle WindowTree::OpenProcess(std::uint32_t processId) {
  loop_.Spend(callCost);
  if (processId == 0 || !impl_->KnownProcess(processId)) return 0;
  const ProcessHandle handle = impl_->nextProcessHandle++;
  impl_->openProcesses[handle] = processId;
  return handle;
}

std::optional<std::vector<std::uint8_t>> WindowTree::ReadProcessMemory(ProcessHandle process, std::uint32_t address,
                                                                       std::size_t size) {
  loop_.Spend(callCost);
  auto open = impl_->openProcesses.find(process);
  if (open == impl_->openProcesses.end()) return std::nullopt;
  if (size > std::numeric_limits<std::uint32_t>::max() - std::uint64_t{address} + 1) return std::nullopt;
  auto space = impl_->memory.find(open->second);
  if (space == impl_->memory.end()) return size == 0 ? std::optional(std::vector<std::uint8_t>{}) : std::nullopt;
  std::vector<std::uint8_t> bytes;
  bytes.reserve(size);
  for (std::size_t i = 0; i < size; ++i) {
    auto byte = space->second.find(static_cast<std::uint32_t>(address + i));
    if (byte == space->second.end()) return std::nullopt;
    bytes.push_back(byte->second);
  }
  return bytes;
}

void WindowTree::CloseProcess(ProcessHandle process) {
  loop_.Spend(callCost);
  impl_->openProcesses.erase(process);
}

// --- Files and programs ---

std::string WindowTree::WindowsDirectory() {
  loop_.Spend(callCost);
  return windowsDirectory_;
}

std::string WindowTree::ProfileString(std::string_view section, std::string_view key, std::string_view file,
                                      int bufferChars) {
  loop_.Spend(callCost);
  if (bufferChars <= 0) return {};
  auto profile = impl_->profiles.find(ToLower(file));
  if (profile == impl_->profiles.end()) return {};
  auto keys = profile->second.sections.find(ToLower(section));
  if (keys == profile->second.sections.end()) return {};
  auto value = keys->second.find(ToLower(key));
  if (value == keys->second.end()) return {};
  return CharSubstr(value->second, 0, static_cast<std::size_t>(bufferChars - 1));
}

bool WindowTree::FileExists(std::string_view path) {
  loop_.Spend(callCost);
  return impl_->files.count(ToLower(path)) > 0;
}

void WindowTree::StartProgram(std::string_view path) {
  loop_.Spend(callCost);
  if (impl_->files.count(ToLower(path)) && onStartProgram) onStartProgram(std::string(path));
}

void WindowTree::Activate(std::string_view title) {
  loop_.Spend(callCost);
  if (onActivate) onActivate(std::string(title));
}

Point WindowTree::ScreenSizeTwips() {
  loop_.Spend(callCost);
  const int ppi = std::max(pixelsPerInch, 1);
  return Point{screenWidthPx * 1440 / ppi, screenHeightPx * 1440 / ppi};
}

int WindowTree::PixelsPerInch() {
  loop_.Spend(callCost);
  return pixelsPerInch;
}

}  // namespace torvin::sim
