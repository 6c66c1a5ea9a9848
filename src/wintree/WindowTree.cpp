#include "wintree/WindowTree.h"

#include <algorithm>
#include <cstring>
#include <array>
#include <limits>
#include <optional>
#include <utility>
#include <unordered_map>

#include "core/util/Text.h"
#include "core/winsys/Messages.h"
#include "wintree/Scheduler.h"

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

// A short text as two words (the first and the last eight bytes, overlapping when shorter than
// sixteen, zeros when shorter than eight): two names of up to sixteen bytes and of one length are
// equal exactly when their words are.
struct Words {
  std::uint64_t head = 0, tail = 0;
  bool operator==(const Words&) const = default;
};
Words WordsOf(std::string_view text) {
  Words words;
  if (text.size() >= 8) {
    std::memcpy(&words.head, text.data(), 8);
    std::memcpy(&words.tail, text.data() + text.size() - 8, 8);
  } else {
    for (std::size_t i = 0; i < text.size(); ++i) words.head |= std::uint64_t{static_cast<unsigned char>(text[i])} << (8 * i);
  }
  return words;
}

// Edit controls keep their text themselves; the caption functions of another process never see it.
bool HoldsOwnText(std::string_view cls) {
  return EqualsNoCase(cls, "Edit") || EqualsNoCase(cls, "_AOL_Edit") || EqualsNoCase(cls, "RICHCNTL");
}

bool IsListClass(std::string_view cls) {
  return EqualsNoCase(cls, "_AOL_Listbox") || EqualsNoCase(cls, "_AOL_Tree") || EqualsNoCase(cls, "ListBox");
}

}  // namespace

struct WindowTree::Impl {
  // A window's text and its length in characters, counted once per change rather than at every
  // WM_GETTEXTLENGTH (a chat room's text is read several times a second).
  class Text {
   public:
    Text() = default;
    explicit Text(std::string bytes) : bytes_(std::move(bytes)) {}
    const std::string& bytes() const { return bytes_; }
    void Set(std::string bytes) {
      bytes_ = std::move(bytes);
      chars_ = std::string::npos;
    }
    std::size_t Chars() const {
      if (chars_ == std::string::npos) chars_ = CharCount(bytes_);
      return chars_;
    }

   private:
    std::string bytes_;
    mutable std::size_t chars_ = std::string::npos;
  };
  struct Window;
  // A window as its parent lists it: what the finders test is at hand without visiting the window.
  struct Link {
    Hwnd handle;
    int classId;
    Window* window;
  };
  struct Window {
    Hwnd handle = 0;
    Hwnd parent = 0;
    std::string cls;
    int classId = 0;  // the number of cls among ClassIds
    Text caption;            // the title the window system holds: what the caption functions give
    std::optional<Text> text;  // an edit control's own text, kept apart from its caption
    // What WM_SETTEXT and WM_GETTEXT act on: the edit control's text, any other window's caption.
    Text& Content() { return text ? *text : caption; }
    const Text& Content() const { return text ? *text : caption; }
    std::uint32_t processId = 0;
    bool visible = true;
    bool minimized = false;
    bool topmost = false;
    bool listLike = false;
    Rect rect;
    int check = 0;
    std::vector<ListItem> items;
    int curSel = -1;
    std::vector<Link> children;  // in stacking order
    Behaviour behaviour;
    Hmenu menu = 0;
  };
  struct Menu {
    std::vector<Hmenu> submenus;
    std::vector<int> itemIds;
  };
  struct Profile {
    // Folded section -> folded key -> value.
    std::map<std::string, std::map<std::string, std::string>> sections;
  };

  // The windows by handle. Handles are handed out in order and never reused, so a window's place
  // is its handle less the first one kept: a lookup is an index, not a search. A window stays
  // where it was made until it is destroyed, so pointers to it hold as long as it lives.
  class Table {
   public:
    Window* Find(Hwnd h) const {
      return h >= base_ && h - base_ < slots_.size() ? slots_[h - base_].get() : nullptr;
    }
    // `h` is the next handle after the last one added.
    Window* Add(Hwnd h, Window window) {
      if (slots_.empty()) base_ = h;
      slots_.push_back(std::make_unique<Window>(std::move(window)));
      return slots_.back().get();
    }
    void Remove(Hwnd h) {
      if (Find(h) == nullptr) return;
      slots_[h - base_].reset();
      while (gone_ < slots_.size() && !slots_[gone_]) ++gone_;
      // The oldest places, all empty, are given back once they make up half the table.
      if (gone_ > 64 && gone_ * 2 > slots_.size()) {
        slots_.erase(slots_.begin(), slots_.begin() + static_cast<std::ptrdiff_t>(gone_));
        base_ += static_cast<Hwnd>(gone_);
        gone_ = 0;
      }
    }
    template <typename Test>
    bool Any(Test test) const {
      return std::any_of(slots_.begin(), slots_.end(), [&](const auto& slot) { return slot && test(*slot); });
    }

   private:
    std::vector<std::unique_ptr<Window>> slots_;  // slots_[i] holds window base_ + i
    Hwnd base_ = 0;
    std::size_t gone_ = 0;  // the first gone_ places are empty
  };

  Table windows;
  std::vector<Link> topLevel;
  // Where a walk over siblings stands: the list walked and the place in it of the window the next
  // step is expected to start from. Finders step from one window to the next, so that place is
  // tried before the list is searched. A list belongs to a live window or is the top level:
  // destroying any window forgets both walks.
  struct Walk {
    const std::vector<Link>* list = nullptr;
    std::size_t at = 0;
  };
  Walk siblingWalk;  // NextSibling's
  Walk childWalk;    // FindChild's, from the child it found last
  // The place of `h` in `list` (its size when absent), tried first where `walk` expects it.
  static std::size_t PlaceIn(const Walk& walk, const std::vector<Link>& list, Hwnd h) {
    if (walk.list == &list && walk.at < list.size() && list[walk.at].handle == h) return walk.at;
    return Search(list, h);
  }
  // Out of line, so that a walk's usual step costs no more than PlaceIn's test.
  [[gnu::noinline]] static std::size_t Search(const std::vector<Link>& list, Hwnd h) {
    const auto found = std::find_if(list.begin(), list.end(), [h](const Link& link) { return link.handle == h; });
    return static_cast<std::size_t>(found - list.begin());
  }
  void ForgetWalks() { siblingWalk = childWalk = Walk{}; }
  // Every class name a window has had, letter case folded, by number: the finders compare
  // numbers while they walk the windows, not names.
  std::unordered_map<std::string, int> classIds;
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

  Window* Find(Hwnd h) { return windows.Find(h); }
  const Window* Find(Hwnd h) const { return windows.Find(h); }
  std::vector<Link>& SiblingsOf(const Window& w) { return w.parent == 0 ? topLevel : windows.Find(w.parent)->children; }
  static Link LinkOf(Window* w) { return Link{w->handle, w->classId, w}; }
  static std::vector<Link>::iterator Place(std::vector<Link>& list, Hwnd h) {
    return std::find_if(list.begin(), list.end(), [h](const Link& link) { return link.handle == h; });
  }
  // Counts the changes to any window's caption and to any list of children (a window made, taken
  // out or restacked): an answer worked out from them alone holds while the count stays.
  std::uint64_t shape = 0;
  void Reshaped() { ++shape; }
  // The answers of the last few walks over a window's children, each with the shape it was worked
  // out on: a walk asked again on the same shape costs a comparison of what it was asked.
  struct WalkAnswer {
    Hwnd found = 0;
    std::size_t calls = 0;  // the calls the walk makes one by one
  };
  template <typename Key>
  class WalkAnswers {
   public:
    // The answer kept for the shape and a key `same` accepts; else nullptr.
    template <typename Same>
    const WalkAnswer* Find(std::uint64_t shape, Same same) const {
      for (const auto& kept : kept_) {
        if (kept && kept->shape == shape && same(kept->key)) return &kept->answer;
      }
      return nullptr;
    }
    const WalkAnswer& Keep(std::uint64_t shape, Key key, WalkAnswer answer) {
      auto& place = kept_[next_];
      next_ = (next_ + 1) % kept_.size();
      place = Kept{shape, std::move(key), answer};
      return place->answer;
    }

   private:
    struct Kept {
      std::uint64_t shape;
      Key key;
      WalkAnswer answer;
    };
    std::array<std::optional<Kept>, 4> kept_;
    std::size_t next_ = 0;
  };
  struct CaptionWalk {
    Hwnd parent;
    int limit;
    LikePattern pattern;
  };
  WalkAnswers<CaptionWalk> captionWalks;
  struct HoldingWalk {
    Hwnd parent;
    int classId;
    int childClassId;
    std::optional<std::string> childTitle;
  };
  WalkAnswers<HoldingWalk> holdingWalks;
  // Takes `w` out of its siblings.
  void Unlink(const Window* w) {
    Reshaped();
    auto& siblings = SiblingsOf(*w);
    siblings.erase(Place(siblings, w->handle));
  }
  static std::vector<Hwnd> Handles(const std::vector<Link>& list) {
    std::vector<Hwnd> handles;
    handles.reserve(list.size());
    for (const Link& link : list) handles.push_back(link.handle);
    return handles;
  }
  int AddClass(std::string_view cls) {
    const auto [entry, added] = classIds.try_emplace(ToLower(cls), static_cast<int>(classIds.size()));
    if (added) {
      // A name asked for before may be this one: forget the answers "no such class".
      for (RecentClass& recent : recentClasses) {
        if (recent.id < 0) recent.at = nullptr;
      }
    }
    return entry->second;
  }
  // -1 when no window ever had that class. The program asks for the same few names over and over,
  // most of them the same literal texts: each place asked about is remembered with its answer in a
  // small table by its address, sparing the folding and hashing of the name.
  int ClassIdOf(std::string_view cls) {
    const auto address = reinterpret_cast<std::uintptr_t>(cls.data());
    RecentClass& recent = recentClasses[(address * 0x9E3779B97F4A7C15ULL) >> 58];
    if (recent.at == cls.data() && recent.size == cls.size() &&
        (cls.size() <= 16 ? recent.words == WordsOf(cls) : recent.asked == cls)) {
      return recent.id;
    }
    return LearnClassId(recent, cls);
  }
  struct RecentClass {
    const char* at = nullptr;  // nullptr: an empty place
    std::size_t size = 0;
    Words words;        // the name asked for, when it is no longer than sixteen bytes
    std::string asked;  // and when it is longer
    int id = -1;
  };
  // Out of line, so that ClassIdOf's usual answer costs no more than its test.
  [[gnu::noinline]] int LearnClassId(RecentClass& place, std::string_view cls) {
    auto found = classIds.find(ToLower(cls));
    const int id = found == classIds.end() ? -1 : found->second;
    place = RecentClass{cls.data(), cls.size(), WordsOf(cls), cls.size() <= 16 ? std::string() : std::string(cls), id};
    return id;
  }
  std::array<RecentClass, 64> recentClasses;
  bool KnownProcess(std::uint32_t processId) const {
    if (memory.count(processId)) return true;
    return windows.Any([&](const Window& w) { return w.processId == processId; });
  }
};

WindowTree::WindowTree(EventLoop& loop) : impl_(std::make_unique<Impl>()), loop_(loop) { loop_.AddWorld(&impl_->posted); }

WindowTree::~WindowTree() { loop_.RemoveWorld(&impl_->posted); }

// --- Building and changing windows ---

Hwnd WindowTree::Create(Hwnd parent, std::string cls, std::string caption, std::uint32_t processId) {
  Impl::Window* owner = impl_->Find(parent);
  if (parent != 0 && !owner) parent = 0;
  const Hwnd handle = impl_->nextHandle++;
  Impl::Window window;
  window.handle = handle;
  window.parent = parent;
  window.listLike = IsListClass(cls);
  window.classId = impl_->AddClass(cls);
  window.cls = std::move(cls);
  // An edit control starts with the text it was made with; the window system keeps that as its
  // caption, whatever the control is given to hold later.
  if (HoldsOwnText(window.cls)) window.text.emplace(caption);
  window.caption.Set(std::move(caption));
  window.processId = processId;
  Impl::Window* made = impl_->windows.Add(handle, std::move(window));
  (parent == 0 ? impl_->topLevel : owner->children).push_back(Impl::LinkOf(made));
  impl_->Reshaped();
  return handle;
}

void WindowTree::Destroy(Hwnd window) {
  Impl::Window* w = impl_->Find(window);
  if (!w) return;
  for (Hwnd child : Impl::Handles(w->children)) Destroy(child);
  impl_->ForgetWalks();
  impl_->Unlink(w);
  impl_->windows.Remove(window);
}

bool WindowTree::Exists(Hwnd window) const { return impl_->Find(window) != nullptr; }

void WindowTree::BringToTop(Hwnd window) {
  Impl::Window* w = impl_->Find(window);
  if (!w) return;
  impl_->Unlink(w);
  auto& siblings = impl_->SiblingsOf(*w);
  siblings.insert(siblings.begin(), Impl::LinkOf(w));
}

void WindowTree::SetBehaviour(Hwnd window, Behaviour behaviour) {
  if (auto* w = impl_->Find(window)) w->behaviour = std::move(behaviour);
}

void WindowTree::SetCaption(Hwnd window, std::string caption) {
  auto* w = impl_->Find(window);
  if (!w) return;
  w->caption.Set(std::move(caption));
  impl_->Reshaped();
}

void WindowTree::SetText(Hwnd window, std::string text) {
  auto* w = impl_->Find(window);
  if (!w) return;
  w->Content().Set(std::move(text));
  impl_->Reshaped();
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
  if (window == 0) return Impl::Handles(impl_->topLevel);
  const auto* w = impl_->Find(window);
  return w ? Impl::Handles(w->children) : std::vector<Hwnd>{};
}

std::vector<Hwnd> WindowTree::Descendants(Hwnd window) const {
  std::vector<Hwnd> out;
  std::vector<Hwnd> pending = ChildrenOf(window);
  std::reverse(pending.begin(), pending.end());
  while (!pending.empty()) {
    const Hwnd next = pending.back();
    pending.pop_back();
    out.push_back(next);
    const std::vector<Hwnd> children = Impl::Handles(impl_->Find(next)->children);
    pending.insert(pending.end(), children.rbegin(), children.rend());
  }
  return out;
}

void WindowTree::SetVisible(Hwnd window, bool visible) {
  if (auto* w = impl_->Find(window)) w->visible = visible;
}

bool WindowTree::Minimized(Hwnd window) const {
  const auto* w = impl_->Find(window);
  return w && w->minimized;
}

void WindowTree::SetMinimized(Hwnd window, bool minimized) {
  if (auto* w = impl_->Find(window)) w->minimized = minimized;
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
  auto* w = impl_->Find(window);
  if (!w) {
    impl_->nowhere.clear();
    return impl_->nowhere;
  }
  w->listLike = true;
  return w->items;
}

int WindowTree::CurSel(Hwnd window) const {
  const auto* w = impl_->Find(window);
  if (!w || w->curSel < 0 || w->curSel >= static_cast<int>(w->items.size())) return -1;
  return w->curSel;
}

void WindowTree::SetCurSel(Hwnd window, int index) {
  if (auto* w = impl_->Find(window)) w->curSel = index >= 0 && index < static_cast<int>(w->items.size()) ? index : -1;
}

void WindowTree::SetMenu(Hwnd window, std::vector<std::vector<int>> submenuItemIds) {
  auto* w = impl_->Find(window);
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
              {static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8), static_cast<std::uint8_t>(value >> 16),
               static_cast<std::uint8_t>(value >> 24)});
}

void WindowTree::SetProfileString(std::string file, std::string section, std::string key, std::string value) {
  impl_->profiles[ToLower(file)].sections[ToLower(section)][ToLower(key)] = std::move(value);
}

void WindowTree::AddFile(std::string path) { impl_->files.insert(ToLower(path)); }

void WindowTree::RemoveFile(const std::string& path) { impl_->files.erase(ToLower(path)); }

// --- Messages ---

namespace {

// Windows' LB_FINDSTRINGEXACT: the search starts after item `start` (-1: from the top), wraps
// around, and ends at `start` itself.
std::intptr_t FindExact(const std::vector<ListItem>& items, std::intptr_t start, std::string_view text) {
  const auto count = static_cast<std::intptr_t>(items.size());
  if (count == 0) return kListError;
  if (start < -1 || start >= count) start = -1;
  for (std::intptr_t step = 1; step <= count; ++step) {
    const std::intptr_t i = (start + step) % count;
    if (EqualsNoCase(items[static_cast<std::size_t>(i)].text, text)) return i;
  }
  return kListError;
}

}  // namespace

std::intptr_t WindowTree::Deliver(Hwnd window, const Message& message) {
  Impl::Window* w = impl_->Find(window);
  if (!w) return 0;
  std::intptr_t result = 0;
  const auto count = static_cast<std::intptr_t>(w->items.size());
  const bool inRange = message.wParam >= 0 && message.wParam < count;
  const auto index = static_cast<std::size_t>(message.wParam);
  switch (message.msg) {
    case msg::kSetText:
      w->Content().Set(message.text);
      impl_->Reshaped();
      result = 1;
      break;
    case msg::kGetTextLength:
      result = static_cast<std::intptr_t>(w->Content().Chars());
      break;
    case msg::kSetCheck:
      w->check = message.wParam == 0 ? 0 : message.wParam == 2 ? 2 : 1;
      break;
    default:
      if (!w->listLike) break;
      switch (message.msg) {
        case msg::kListGetCount: result = count; break;
        case msg::kListGetTextLen:
          result = inRange ? static_cast<std::intptr_t>(CharCount(w->items[index].text)) : kListError;
          break;
        case msg::kListGetItemData: result = inRange ? w->items[index].data : kListError; break;
        case msg::kSetCurSel:
          w->curSel = inRange ? static_cast<int>(message.wParam) : -1;
          result = inRange ? message.wParam : kListError;
          break;
        case msg::kListFindStringExact: result = FindExact(w->items, message.wParam, message.text); break;
        default: break;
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
  const Impl::Window& w = *impl_->Find(window);
  if (msg == torvin::msg::kGetText && wParam > 0) {
    const auto limit = static_cast<std::size_t>(std::min<std::intptr_t>(wParam, bufferChars) - 1);
    const Impl::Text& content = w.Content();
    text = limit >= content.Chars() ? content.bytes() : CharSubstr(content.bytes(), 0, limit);
  } else if (msg == torvin::msg::kListGetText && w.listLike && wParam >= 0 && wParam < static_cast<std::intptr_t>(w.items.size())) {
    text = CharSubstr(w.items[static_cast<std::size_t>(wParam)].text, 0, static_cast<std::size_t>(bufferChars - 1));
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
  const int classId = impl_->ClassIdOf(cls);
  for (const Impl::Link& link : impl_->topLevel) {
    if (link.classId == classId && (!title || EqualsNoCase(link.window->caption.bytes(), *title))) return link.handle;
  }
  return 0;
}

Hwnd WindowTree::FindChild(Hwnd parent, Hwnd after, std::string_view cls, std::optional<std::string_view> title) {
  loop_.Spend(callCost);
  Impl& impl = *impl_;
  const std::vector<Impl::Link>* children = &impl.topLevel;
  if (parent != 0) {
    const Impl::Window* owner = impl.Find(parent);
    if (owner == nullptr) return 0;
    children = &owner->children;
  }
  const Impl::Link* const first = children->data();
  const Impl::Link* const end = first + children->size();
  const Impl::Link* link = first;
  if (after != 0) {
    link = first + Impl::PlaceIn(impl.childWalk, *children, after);
    if (link == end) return 0;
    ++link;
  }
  const int classId = impl.ClassIdOf(cls);
  for (; link != end; ++link) {
    if (link->classId != classId || (title && !EqualsNoCase(link->window->caption.bytes(), *title))) continue;
    impl.childWalk = Impl::Walk{children, static_cast<std::size_t>(link - first)};
    return link->handle;
  }
  return 0;
}

Hwnd WindowTree::FirstChild(Hwnd window) {
  loop_.Spend(callCost);
  const auto* w = impl_->Find(window);
  impl_->siblingWalk = Impl::Walk{w ? &w->children : nullptr, 0};
  return w && !w->children.empty() ? w->children.front().handle : 0;
}

Hwnd WindowTree::NextSibling(Hwnd window) {
  loop_.Spend(callCost);
  // Walks go from one sibling to the next: where the last step ended is tried first. A window
  // found in a list is alive, so the window itself need not be looked up.
  Impl::Walk& walk = impl_->siblingWalk;
  const std::vector<Impl::Link>* siblings = walk.list;
  std::size_t at = walk.at;
  if (siblings == nullptr || at >= siblings->size() || (*siblings)[at].handle != window) {
    const auto* w = impl_->Find(window);
    if (!w) return 0;
    siblings = &impl_->SiblingsOf(*w);
    at = Impl::PlaceIn(Impl::Walk{}, *siblings, window);
  }
  walk = Impl::Walk{siblings, at + 1};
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
  const auto* known = impl.captionWalks.Find(impl.shape, [&](const Impl::CaptionWalk& asked) {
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
    known = &impl.captionWalks.Keep(impl.shape, Impl::CaptionWalk{parent, limit, pattern}, {found, calls});
  }
  if (loop_.SpendIfQuiet(static_cast<Micros>(known->calls) * callCost)) return known->found;
  return WindowSystem::FirstChildWithCaption(parent, pattern, limit);
}

// As FirstChildWithCaption: worked out on the tree, and made at once when no world acts meanwhile.
Hwnd WindowTree::FirstChildHolding(Hwnd parent, std::string_view cls, std::string_view childCls,
                                   std::optional<std::string_view> childTitle) {
  if (parent == 0) return WindowSystem::FirstChildHolding(parent, cls, childCls, childTitle);
  Impl& impl = *impl_;
  const int classId = impl.ClassIdOf(cls);
  const int childClassId = impl.ClassIdOf(childCls);
  const auto* known = impl.holdingWalks.Find(impl.shape, [&](const Impl::HoldingWalk& asked) {
    return asked.parent == parent && asked.classId == classId && asked.childClassId == childClassId &&
           asked.childTitle == childTitle;
  });
  if (known == nullptr) {
    std::size_t calls = 1;  // FindChild of the first
    Hwnd found = 0;
    if (const Impl::Window* w = impl.Find(parent)) {
      for (const Impl::Link& link : w->children) {
        if (link.classId != classId) continue;
        ++calls;  // FindChild of its child
        bool holds = false;
        for (const Impl::Link& child : link.window->children) {
          holds = child.classId == childClassId && (!childTitle || EqualsNoCase(child.window->caption.bytes(), *childTitle));
          if (holds) break;
        }
        if (holds) {
          found = link.handle;
          break;
        }
        ++calls;  // FindChild of the next
      }
    }
    Impl::HoldingWalk asked{parent, classId, childClassId, std::nullopt};
    if (childTitle) asked.childTitle.emplace(*childTitle);
    known = &impl.holdingWalks.Keep(impl.shape, std::move(asked), {found, calls});
  }
  if (loop_.SpendIfQuiet(static_cast<Micros>(known->calls) * callCost)) return known->found;
  return WindowSystem::FirstChildHolding(parent, cls, childCls, childTitle);
}

void WindowTree::SetWindowPos(Hwnd window, std::intptr_t insertAfter, int x, int y, int cx, int cy, std::uint32_t flags) {
  loop_.Spend(callCost);
  auto* w = impl_->Find(window);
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
  impl_->Unlink(w);
  auto& siblings = impl_->SiblingsOf(*w);
  if (insertAfter == kHwndTop || insertAfter == kHwndTopmost) {
    siblings.insert(siblings.begin(), Impl::LinkOf(w));
  } else if (insertAfter == kHwndBottom) {
    siblings.push_back(Impl::LinkOf(w));
  } else {
    auto at = Impl::Place(siblings, static_cast<Hwnd>(insertAfter));
    siblings.insert(at == siblings.end() ? at : at + 1, Impl::LinkOf(w));
  }
}

void WindowTree::ShowWindow(Hwnd window, int command) {
  loop_.Spend(callCost);
  auto* w = impl_->Find(window);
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
  impl_->cursor = Point{std::clamp(x, 0, std::max(screenWidthPx - 1, 0)), std::clamp(y, 0, std::max(screenHeightPx - 1, 0))};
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

std::optional<std::vector<std::uint8_t>> WindowTree::ReadProcessMemory(ProcessHandle process, std::uint32_t address, std::size_t size) {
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

std::string WindowTree::ProfileString(std::string_view section, std::string_view key, std::string_view file, int bufferChars) {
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
