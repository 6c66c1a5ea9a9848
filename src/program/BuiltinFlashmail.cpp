/*
 * Builds a reproducible list of mail subjects by counting through three word tables, with no
 * random source. One index picks the words by division and remainder, and a round number is added
 * once the pairs start over.
 */
#include "program/BuiltinFlashmail.h"

#include <array>

namespace torvin {

namespace {
constexpr std::array kAdjectives = {"Sunset", "Winter", "Midnight", "Golden", "Rainy", "Electric", "Quiet", "Neon",
                                    "Autumn", "Silver", "Lazy",     "Cosmic", "Retro", "Velvet",   "Wild",  "Frozen"};
constexpr std::array kThings = {"Beach",  "Skyline", "Garden",     "Highway", "Harbor",    "Arcade",  "Mountain",
                                "Diner",  "Meadow",  "Lighthouse", "Canyon",  "Boardwalk", "Orchard", "Subway",
                                "Desert", "Lagoon",  "Carnival",   "Bridge",  "Forest",    "Rooftop"};
constexpr std::array kKinds = {"Wallpaper (jpg)", "Photo Pack", "MIDI Tune",    "Desktop Theme",
                               "Screensaver",     "Poem",       "Animated GIF", "Sound Clip"};
}  // namespace

std::vector<std::string> BuiltinFlashmail(int count) {
  std::vector<std::string> subjects;
  // A negative count would become a huge size in the cast; as zero it gives an empty list.
  subjects.reserve(static_cast<std::size_t>(count > 0 ? count : 0));
  const int pairs = static_cast<int>(kAdjectives.size() * kThings.size());
  for (int i = 0; i < count; ++i) {
    // Every adjective-thing pair once before any repeats, each repeat with the next kind.
    const int pair = i % pairs;
    const char* adjective = kAdjectives[static_cast<std::size_t>(pair) % kAdjectives.size()];
    // The adjective changes at each step, the thing after every 16: index 17 gives Winter, Skyline
    // and Photo Pack.
    const char* thing = kThings[static_cast<std::size_t>(pair / static_cast<int>(kAdjectives.size())) % kThings.size()];
    const char* kind = kKinds[static_cast<std::size_t>(i / pairs + pair) % kKinds.size()];
    std::string subject = std::string(adjective) + " " + thing + " " + kind;
    // The kinds come round again after eight rounds, so this number keeps later subjects distinct:
    // index 320 gives "Sunset Beach Photo Pack #2".
    if (i >= pairs) subject += " #" + std::to_string(i / pairs + 1);
    subjects.push_back(std::move(subject));
  }
  return subjects;
}

}  // namespace torvin
