#pragma once

#include "core/winsys/Log.h"

namespace torvin {

// Writes every line to two logs, first to `first`.
class TeeLog final : public Log {
 public:
  TeeLog(Log& first, Log& second) : first_(first), second_(second) {}
  void Write(std::string_view line) override {
    first_.Write(line);
    second_.Write(line);
  }

 private:
  Log& first_;
  Log& second_;
};

}  // namespace torvin
