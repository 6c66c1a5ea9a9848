#pragma once

#include <ostream>
#include <string>

#include "core/winsys/Log.h"

namespace torvin {

// Writes each line of the program's log to a stream, after a prefix.
class StreamLog final : public Log {
 public:
  StreamLog(std::ostream& out, std::string prefix) : out_(out), prefix_(std::move(prefix)) {}
  void Write(std::string_view line) override { out_ << prefix_ << line << '\n'; }

 private:
  std::ostream& out_;
  std::string prefix_;
};

}  // namespace torvin
