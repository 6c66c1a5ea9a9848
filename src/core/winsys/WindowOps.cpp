#include "core/winsys/WindowOps.h"

#include <algorithm>
#include <array>
#include <memory>

#include "core/util/Text.h"
#include "core/winsys/Messages.h"

namespace torvin {

namespace {

constexpr int kClassBufferChars = 250;
// A walk over a window's children ends here even if the other program keeps reordering or
// adding windows while it is walked; no AOL window has nearly this many children.
constexpr int kMaxChildrenWalked = 100000;

// Calls `test` on each child of `parent` in stacking order; the first child it accepts.
template <typename Test>
Hwnd FirstChildWhere(WindowSystem& ws, Hwnd parent, Test test) {
  if (parent == 0) return 0;
  Hwnd child = ws.FirstChild(parent);
  for (int walked = 0; child != 0 && walked < kMaxChildrenWalked; ++walked) {
    if (test(child)) return child;
    child = ws.NextSibling(child);
  }
  return 0;
}

}  // namespace

std::string GetCaption(WindowSystem& ws, Hwnd window) {
  if (window == 0) return {};
  return ws.Caption(window);
}

std::string GetText(WindowSystem& ws, Hwnd window) {
  if (window == 0) return {};
  const std::intptr_t length = ws.SendMessage(window, msg::kGetTextLength, 0, 0);
  if (length < 0) return {};
  const int buffer = static_cast<int>(std::min<std::intptr_t>(length, 1 << 24)) + 1;
  // The window system writes at most buffer - 1 = length characters.
  return ws.SendReadTextMessage(window, msg::kGetText, buffer, buffer);
}

std::string GetClass(WindowSystem& ws, Hwnd window) {
  if (window == 0) return {};
  std::string name = ws.ClassName(window, kClassBufferChars);
  if (name.empty()) return {};
  const std::size_t chars = CharCount(name);
  if (chars < kClassBufferChars) name.append(kClassBufferChars - chars, '\0');
  return name;
}

Hwnd FindChildByClass(WindowSystem& ws, Hwnd parent, std::string_view cls) {
  const LikePattern pattern(ToUpper(cls));
  const std::size_t length = CharCount(cls);
  return FirstChildWhere(
      ws, parent, [&](Hwnd child) { return pattern.MatchesUpperCased(CharSubstr(GetClass(ws, child), 0, length)); });
}

Hwnd FindChildByTitle(WindowSystem& ws, Hwnd parent, std::string_view title) {
  if (parent == 0) return 0;
  // The program asks for the same few titles over and over (whether it is still signed on, many
  // times a second): the patterns of the last few titles are kept, read once. A walk holds on to
  // its own, whatever is looked for while it goes on: patterns in use by a walk are not replaced.
  struct TitlePatterns {
    std::string title;
    LikePattern exact;   // the first child's test
    LikePattern prefix;  // every child's test, with `*` behind
    int walks = 0;       // walks going on with these patterns
  };
  constexpr std::size_t kTitlesKept = 4;
  thread_local std::array<std::unique_ptr<TitlePatterns>, kTitlesKept> kept;
  thread_local std::size_t nextToReplace = 0;
  TitlePatterns* patterns = nullptr;
  for (const auto& entry : kept) {
    if (entry && entry->title == title) {
      patterns = entry.get();
      break;
    }
  }
  std::unique_ptr<TitlePatterns> unkept;  // read for this walk only, as every kept one is in use
  if (patterns == nullptr) {
    LikePattern exact(ToUpper(title));
    LikePattern prefix = exact;
    prefix.AppendRun();
    auto made =
        std::make_unique<TitlePatterns>(TitlePatterns{std::string(title), std::move(exact), std::move(prefix), 0});
    patterns = made.get();
    unkept = std::move(made);
    for (std::size_t tried = 0; tried < kTitlesKept && unkept; ++tried) {
      auto& place = kept[nextToReplace];
      nextToReplace = (nextToReplace + 1) % kTitlesKept;
      if (!place || place->walks == 0) place = std::move(unkept);
    }
  }
  struct Walk {
    TitlePatterns& patterns;
    explicit Walk(TitlePatterns& p) : patterns(p) { ++patterns.walks; }
    ~Walk() { --patterns.walks; }
    Walk(const Walk&) = delete;
    Walk& operator=(const Walk&) = delete;
  } walk(*patterns);
  thread_local std::string buffer;
  const Hwnd first = ws.FirstChild(parent);
  if (first == 0) return 0;
  if (patterns->exact.MatchesUpperCased(ws.ReadCaption(first, buffer))) return first;
  return ws.FirstChildWithCaption(parent, patterns->prefix, kMaxChildrenWalked);
}

Hwnd NthChild(WindowSystem& ws, Hwnd parent, std::string_view cls, int n) {
  if (parent == 0 || n < 1) return 0;
  Hwnd child = ws.FindChild(parent, 0, cls, std::nullopt);
  for (int i = 1; i < n && child != 0; ++i) child = ws.FindChild(parent, child, cls, std::nullopt);
  return child;
}

Hwnd StepSiblings(WindowSystem& ws, Hwnd window, int k) {
  for (int i = 0; i < k && window != 0; ++i) window = ws.NextSibling(window);
  return window;
}

void ClickIcon(WindowSystem& ws, Hwnd window) {
  if (window == 0) return;
  ws.SendMessage(window, msg::kLButtonDown, 0, 0);
  ws.SendMessage(window, msg::kLButtonUp, 0, 0);
}

void PostClick(WindowSystem& ws, Hwnd window) {
  if (window == 0) return;
  ws.PostMessage(window, msg::kLButtonDown, 0, 0);
  ws.PostMessage(window, msg::kLButtonUp, 0, 0);
}

void PressSpace(WindowSystem& ws, Hwnd window) {
  if (window == 0) return;
  ws.SendMessage(window, msg::kKeyDown, vk::kSpace, 0);
  ws.SendMessage(window, msg::kKeyUp, vk::kSpace, 0);
}

void PostKey(WindowSystem& ws, Hwnd window, int key) {
  if (window == 0) return;
  ws.PostMessage(window, msg::kKeyDown, key, 0);
  ws.PostMessage(window, msg::kKeyUp, key, 0);
}

void CloseWindow(WindowSystem& ws, Hwnd window) {
  if (window == 0) return;
  ws.PostMessage(window, msg::kClose, 0, 0);
}

void MinimizeWindow(WindowSystem& ws, Hwnd window) {
  if (window == 0) return;
  ws.ShowWindow(window, kShowMinimized);
}

void LaunchAol(WindowSystem& ws, EventLoop& loop, std::string_view path) {
  ws.StartProgram(path);
  loop.PumpEvents();
}

}  // namespace torvin
