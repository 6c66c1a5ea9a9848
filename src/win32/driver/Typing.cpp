#include "win32/driver/Typing.h"

#include <chrono>
#include <thread>

#include "platform/win32/WideText.h"
#include "win32/driver/Input.h"
#include "win32/driver/OperatorWindows.h"

namespace torvin::win32::driver {

namespace {

// A quick typist's pace, and longer than the program's refresh of its windows (30 ms): the program
// refreshes them between two keys, as it does while an operator types.
constexpr auto kBetweenKeys = std::chrono::milliseconds(60);
// The longest a key may take to show in the box; a box that shows nothing new by then is taken
// to have had nothing to show.
constexpr auto kKeyShows = std::chrono::milliseconds(1000);

// Runs `press` (one key's messages), then waits until the box's text has changed, or kKeyShows
// has passed, and rests before the next key.
template <typename Press>
void PressAndWait(HWND edit, Press press) {
  const std::string before = TextOf(edit);
  press();
  const auto until = std::chrono::steady_clock::now() + kKeyShows;
  while (TextOf(edit) == before && std::chrono::steady_clock::now() < until) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  std::this_thread::sleep_for(kBetweenKeys);
}

}  // namespace

void TypeKeyByKey(HWND edit, const std::string& text) {
  PostMessageW(edit, EM_SETSEL, 0, -1);
  if (text.empty()) {
    PressAndWait(edit, [edit] { PostKey(edit, VK_DELETE); });
    return;
  }
  for (const wchar_t unit : Widen(text)) PressAndWait(edit, [edit, unit] { PostCharacter(edit, unit); });
}

}  // namespace torvin::win32::driver
