#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/winsys/LikeMatch.h"
#include "wintree/TreeWindow.h"

namespace torvin::sim {

// What the tree's finders remember between calls, so that a finder asked what it was just asked,
// or a walk stepping on from where it stopped, does not search again. All of it holds only while
// no window changes: the table of windows forgets it all (Forget) at every change of any window,
// in the one place each change passes through. Nothing here changes an answer, only how soon it
// is found.
class FinderCache {
 public:
  // Where a walk over siblings stands: the list walked and the place in it of the window the next
  // step is expected to start from. Finders step from one window to the next, so that place is
  // tried before the list is searched.
  struct Walk {
    const std::vector<ChildLink>* list = nullptr;
    std::size_t at = 0;
  };
  Walk siblingWalk;  // NextSibling's
  Walk childWalk;    // FindChild's, from the child it found last

  // The place of `h` in `list` (its size when absent), tried first where `walk` expects it.
  static std::size_t PlaceIn(const Walk& walk, const std::vector<ChildLink>& list, Hwnd h) {
    if (walk.list == &list && walk.at < list.size() && list[walk.at].handle == h) return walk.at;
    return Search(list, h);
  }

  // A walk over a window's children as its one-by-one calls would end: the window found and the
  // number of calls it takes.
  struct WalkAnswer {
    Hwnd found = 0;
    std::size_t calls = 0;
  };
  // The answers of the last few walks of one kind, each with what it was asked (Key).
  template <typename Key>
  class WalkAnswers {
   public:
    // The answer kept, since the last change, for a key `same` accepts; else nullptr.
    template <typename Same>
    const WalkAnswer* Find(std::uint64_t since, Same same) const {
      for (const auto& kept : kept_) {
        if (kept && kept->since == since && same(kept->key)) return &kept->answer;
      }
      return nullptr;
    }
    const WalkAnswer& Keep(std::uint64_t since, Key key, WalkAnswer answer) {
      auto& place = kept_[next_];
      next_ = (next_ + 1) % kept_.size();
      place = Kept{since, std::move(key), answer};
      return place->answer;
    }

   private:
    struct Kept {
      std::uint64_t since;
      Key key;
      WalkAnswer answer;
    };
    std::array<std::optional<Kept>, 4> kept_;
    std::size_t next_ = 0;
  };
  // FirstChildWithCaption's question.
  struct CaptionWalk {
    Hwnd parent;
    int limit;
    LikePattern pattern;
  };
  // FirstChildHolding's question, its classes by number.
  struct HoldingWalk {
    Hwnd parent;
    int classId;
    int childClassId;
    std::optional<std::string> childTitle;
  };

  template <typename Same>
  const WalkAnswer* FindCaptionWalk(Same same) const {
    return captionWalks_.Find(changes_, same);
  }
  const WalkAnswer& KeepCaptionWalk(CaptionWalk asked, WalkAnswer answer) {
    return captionWalks_.Keep(changes_, std::move(asked), answer);
  }
  template <typename Same>
  const WalkAnswer* FindHoldingWalk(Same same) const {
    return holdingWalks_.Find(changes_, same);
  }
  const WalkAnswer& KeepHoldingWalk(HoldingWalk asked, WalkAnswer answer) {
    return holdingWalks_.Keep(changes_, std::move(asked), answer);
  }

  // A window changed, was made or went: nothing remembered holds any more (a walk's list may be
  // gone with its window).
  void Forget() {
    ++changes_;
    siblingWalk = childWalk = Walk{};
  }

 private:
  // Out of line, so that a walk's usual step costs no more than PlaceIn's test.
  [[gnu::noinline]] static std::size_t Search(const std::vector<ChildLink>& list, Hwnd h) {
    const auto found = std::find_if(list.begin(), list.end(), [h](const ChildLink& link) { return link.handle == h; });
    return static_cast<std::size_t>(found - list.begin());
  }

  std::uint64_t changes_ = 0;  // how many times Forget was called: the answers kept before are stale
  WalkAnswers<CaptionWalk> captionWalks_;
  WalkAnswers<HoldingWalk> holdingWalks_;
};

}  // namespace torvin::sim
