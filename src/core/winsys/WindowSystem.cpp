#include "core/winsys/WindowSystem.h"

namespace torvin {

Hwnd WindowSystem::FirstChildWithCaption(Hwnd parent, const LikePattern& pattern, int limit) {
  // Each caption is tested as soon as it is read, so one buffer serves every walk on the thread.
  thread_local std::string buffer;
  Hwnd child = FirstChild(parent);
  for (int walked = 0; child != 0 && walked < limit; ++walked) {
    if (pattern.MatchesUpperCased(ReadCaption(child, buffer))) return child;
    child = NextSibling(child);
  }
  return 0;
}

Hwnd WindowSystem::FirstChildHolding(Hwnd parent, std::string_view cls, std::string_view childCls,
                                     std::optional<std::string_view> childTitle) {
  for (Hwnd child = FindChild(parent, 0, cls, std::nullopt); child != 0;
       child = FindChild(parent, child, cls, std::nullopt)) {
    if (FindChild(child, 0, childCls, childTitle) != 0) return child;
  }
  return 0;
}

}  // namespace torvin
