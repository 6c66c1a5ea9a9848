#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <unordered_map>

namespace torvin::sim {

// Every class name a window of the tree has had, letter case folded, by number, so that the
// finders compare numbers while they walk the windows, not names.
//
// The program asks for the same few names over and over: the last answers are remembered in a
// small table by the name's own bytes (its length and, up to sixteen bytes, the bytes themselves),
// sparing the folding and hashing of the usual name. Where a name lives in memory plays no part.
class ClassIds {
 public:
  // The number of `cls`, given it if it has none yet.
  int Add(std::string_view cls);
  // The number of `cls`; -1 when no window ever had that class.
  int Of(std::string_view cls) {
    if (cls.size() > kShortName) return Look(cls);
    const Short name = ShortOf(cls);
    const Recent& recent = recent_[Slot(name)];
    if (recent.known && recent.name == name) return recent.id;
    return Learn(name, cls);
  }

 private:
  static constexpr std::size_t kShortName = 16;
  // A name of up to sixteen bytes as two words and its length (the first and the last eight bytes,
  // overlapping when shorter than sixteen; the bytes themselves when shorter than eight): two such
  // names are equal exactly when these are.
  struct Short {
    std::uint64_t head = 0, tail = 0;
    std::size_t size = 0;
    bool operator==(const Short&) const = default;
  };
  static Short ShortOf(std::string_view name) {
    Short words;
    words.size = name.size();
    if (name.size() >= 8) {
      std::memcpy(&words.head, name.data(), 8);
      std::memcpy(&words.tail, name.data() + name.size() - 8, 8);
    } else {
      for (std::size_t i = 0; i < name.size(); ++i) {
        words.head |= std::uint64_t{static_cast<unsigned char>(name[i])} << (8 * i);
      }
    }
    return words;
  }
  static std::size_t Slot(const Short& name) {
    return static_cast<std::size_t>(((name.head ^ (name.tail * 31) ^ name.size) * 0x9E3779B97F4A7C15ULL) >> 58);
  }
  struct Recent {
    bool known = false;
    Short name;
    int id = -1;
  };
  int Look(std::string_view cls) const;
  // Out of line, so that Of's usual answer costs no more than its test.
  [[gnu::noinline]] int Learn(const Short& name, std::string_view cls);

  std::unordered_map<std::string, int> ids_;
  std::array<Recent, 64> recent_;
};

}  // namespace torvin::sim
