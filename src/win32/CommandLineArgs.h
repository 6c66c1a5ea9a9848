#pragma once

#include <string>
#include <vector>

namespace torvin::win32 {

// The program's command line as UTF-8 arguments (the narrow argv of Windows is in the ANSI code
// page), program name first.
class CommandLineArgs {
 public:
  CommandLineArgs();
  int argc() const { return static_cast<int>(pointers_.size()); }
  const char* const* argv() const { return pointers_.data(); }

 private:
  std::vector<std::string> args_;
  std::vector<const char*> pointers_;
};

}  // namespace torvin::win32
