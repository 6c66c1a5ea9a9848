// A console check that the core builds and runs on Windows. It prints the product's name and
// version, then runs a little of the core: case folding, the Windows-1252 conversion, a pause on
// the virtual clock with a timer ticking through it, a short wait on the real clock, the
// platform's settings path and today's short date. Exit code 0 when every check holds.

#include <cstdio>
#include <string>
#include <string_view>

#include "Version.h"
#include "core/settings/SettingsPath.h"
#include "core/tools/SystemDate.h"
#include "core/util/Text.h"
#include "core/winsys/Clock.h"
#include "core/winsys/EventLoop.h"

namespace {

int failures = 0;

void Check(bool holds, std::string_view what) {
  if (holds) return;
  ++failures;
  std::printf("FAILED: %.*s\n", static_cast<int>(what.size()), what.data());
}

void CheckText() {
  Check(torvin::ToUpper("Torvin' Server \xC2\xB7 \xC3\xBCnd") == "TORVIN' SERVER \xC2\xB7 \xC3\x9CND",
        "ToUpper folds ASCII and Latin-1 letters and keeps the middle dot");
  Check(torvin::EqualsNoCase("Bob", "bOB"), "EqualsNoCase ignores letter case");
  Check(torvin::Utf8ToCp1252("\xC2\xB7\xE2\x80\xA2") == "\xB7\x95", "UTF-8 to Windows-1252");
  Check(torvin::Cp1252ToUtf8("\xB7\x95") == "\xC2\xB7\xE2\x80\xA2", "Windows-1252 to UTF-8");
  std::printf("text: case folding and Windows-1252 conversion checked\n");
}

// A 1-second pause started at 10.6 s after midnight starts from 11 s and returns at 12.0 s.
void CheckVirtualPause() {
  auto clock = torvin::MakeVirtualClock(10.6);
  torvin::EventLoop loop(*clock);
  int ticks = 0;
  torvin::TimerHandle timer = loop.AddTimer(100, [&ticks] { ++ticks; });
  timer.SetEnabled(true);
  loop.Pause(1);
  Check(loop.Now() == torvin::Millis(1400), "Pause(1) at 10.6 s returns 1.4 s later");
  Check(ticks > 0, "the timer ticks during a pause");
  std::printf("virtual clock: Pause(1) from 10.6 s returned at %.1f s after %d timer ticks\n",
              10.6 + static_cast<double>(loop.Now()) / torvin::kMicrosPerSecond, ticks);
}

void CheckRealWait() {
  auto clock = torvin::MakeRealClock();
  torvin::EventLoop loop(*clock);
  int ticks = 0;
  torvin::TimerHandle timer = loop.AddTimer(10, [&ticks] { ++ticks; });
  timer.SetEnabled(true);
  const bool ticked = loop.WaitFor([&ticks] { return ticks > 0; }, torvin::Seconds(5));
  Check(ticked, "a 10 ms timer ticks on the real clock");
  std::printf("real clock: a 10 ms timer ticked after %.0f ms\n",
              static_cast<double>(loop.Now()) / torvin::kMicrosPerMilli);
}

}  // namespace

int main() {
  std::printf("%.*s\n", static_cast<int>(torvin::kProductTitle.size()), torvin::kProductTitle.data());
  CheckText();
  CheckVirtualPause();
  CheckRealWait();
  const std::string settings = torvin::DefaultSettingsPath();
  std::printf("settings file: %s\n", settings.c_str());
  const std::string today = torvin::SystemShortDate();
  Check(!today.empty() && torvin::IsUtf8(today), "the system's short date");
  std::printf("short date: %s\n", today.c_str());
  std::printf(failures == 0 ? "core checks passed\n" : "core checks FAILED\n");
  return failures == 0 ? 0 : 1;
}
