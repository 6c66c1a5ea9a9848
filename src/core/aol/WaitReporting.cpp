#include <string>

#include "aol/Automation.h"
#include "winsys/WindowOps.h"

namespace torvin {

bool Automation::Repeat(std::string_view what, Micros limit, const std::function<bool()>& pass,
                        const std::function<std::string()>& lastSeen, bool pumps) {
  const Micros deadline = loop_.Now() + limit;
  for (;;) {
    if (pass()) return true;
    if (loop_.Quitting()) return false;
    if (loop_.Now() >= deadline) {
      TimedOut(what, lastSeen());
      return false;
    }
    if (!pumps) loop_.Spend(kLookCost);
  }
}

Hwnd Automation::WaitForWindow(const char* what, Micros limit, const std::function<Hwnd()>& look, bool pump) {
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

void Automation::TimedOut(std::string_view what, std::string_view lastSeen) {
  window_.SetStatus("Status: Timed Out Waiting For " + std::string(what));
  log_.Write("Timed out waiting for " + std::string(what) + "; last saw: " + std::string(lastSeen));
}

std::string Automation::Describe(Hwnd window) {
  if (window == 0) return "no window";
  std::string cls = GetClass(ws_, window);
  cls.erase(cls.find_last_not_of('\0') + 1);
  return "\"" + GetCaption(ws_, window) + "\" (" + cls + ")";
}

}  // namespace torvin
