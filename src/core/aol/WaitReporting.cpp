#include <string>

#include "core/aol/ClientContext.h"
#include "core/winsys/WindowOps.h"

namespace torvin {

bool ClientContext::Repeat(std::string_view what, Micros limit, const std::function<bool()>& pass,
                           const std::function<std::string()>& lastSeen, bool pumps) {
  std::function<void()> look;
  // A pumping pass moves time by itself and needs no step; otherwise each failed look is charged
  // kLookCost.
  if (!pumps) look = [this] { loop_.Spend(kLookCost); };
  return waiter_.Repeat(pass, look, limit, TimeoutReport::LastSeen(std::string(what), lastSeen)) == WaitOutcome::Done;
}

Hwnd ClientContext::WaitForWindow(const char* what, Micros limit, const std::function<Hwnd()>& look, bool pump) {
  Hwnd found = 0;
  Repeat(
      what, limit,
      [&] {
        if (pump) loop_.PumpEvents();
        found = look();
        return found != 0;
      },
      [] { return std::string("no such window"); }, pump);
  return found;
}

std::string ClientContext::Describe(Hwnd window) {
  if (window == 0) return "no window";
  std::string cls = GetClass(ws_, window);
  // For a name made only of NULs, npos + 1 wraps to 0 and the whole name is erased.
  cls.erase(cls.find_last_not_of('\0') + 1);
  return "\"" + GetCaption(ws_, window) + "\" (" + cls + ")";
}

}  // namespace torvin
