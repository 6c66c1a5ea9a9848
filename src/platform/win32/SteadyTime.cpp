#include "core/winsys/SteadyTime.h"

#include "platform/win32/WindowsApi.h"

namespace torvin {

// The performance counter: present and steady on every system from XP on (which documents that
// the call never fails there), finer than the tick count, and 64 bits wide, so that it does not
// wrap as GetTickCount does after 49.7 days. The C++ runtime's steady_clock of this build reads
// the wall clock instead.
Micros SteadyMicros() {
  static const LONGLONG perSecond = [] {
    LARGE_INTEGER frequency{};
    QueryPerformanceFrequency(&frequency);
    return frequency.QuadPart > 0 ? frequency.QuadPart : 1;
  }();
  LARGE_INTEGER counter{};
  QueryPerformanceCounter(&counter);
  // Whole seconds and the rest apart, so that the product does not overflow after days.
  const LONGLONG seconds = counter.QuadPart / perSecond;
  const LONGLONG rest = counter.QuadPart % perSecond;
  return static_cast<Micros>(seconds * 1000000 + rest * 1000000 / perSecond);
}

}  // namespace torvin
