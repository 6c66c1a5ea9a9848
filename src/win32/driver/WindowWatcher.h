#pragma once

#include <functional>
#include <map>
#include <string>

namespace torvin::win32::driver {

// The server's secondary windows as the screen shows them: each shown, hidden (it exists but is
// not visible) or unloaded (it does not exist). Every change is reported, as the script's
// transcript says it ("Stats", "shown").
class WindowWatcher {
 public:
  void Poll();
  std::function<void(const std::string& name, const std::string& state)> onChange;

 private:
  std::map<std::string, std::string> states_;
};

}  // namespace torvin::win32::driver
