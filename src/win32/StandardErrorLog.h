#pragma once

#include <cstdio>
#include <string>
#include <string_view>

#include "core/winsys/Log.h"

namespace torvin::win32 {

// Writes one line to the program's standard error (the console it was started from, or the file
// it was given), whole and at once.
inline void Say(std::string_view line) {
  std::string text(line);
  text += '\n';
  std::fwrite(text.data(), 1, text.size(), stderr);
  std::fflush(stderr);
}

// The program's log on its standard error, each line after a prefix.
class StandardErrorLog final : public Log {
 public:
  explicit StandardErrorLog(std::string prefix) : prefix_(std::move(prefix)) {}
  void Write(std::string_view line) override { Say(prefix_ + std::string(line)); }

 private:
  std::string prefix_;
};

}  // namespace torvin::win32
