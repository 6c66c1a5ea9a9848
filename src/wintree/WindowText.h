#pragma once

#include <string>
#include <utility>

#include "core/util/Text.h"

namespace torvin::sim {

// A window's text and its length in characters, counted once per change rather than at every
// WM_GETTEXTLENGTH (a chat room's text is read several times a second).
class WindowText {
 public:
  WindowText() = default;
  explicit WindowText(std::string bytes) : bytes_(std::move(bytes)) {}
  const std::string& bytes() const { return bytes_; }
  void Set(std::string bytes) {
    bytes_ = std::move(bytes);
    chars_ = std::string::npos;
  }
  std::size_t Chars() const {
    if (chars_ == std::string::npos) chars_ = CharCount(bytes_);
    return chars_;
  }

 private:
  std::string bytes_;
  mutable std::size_t chars_ = std::string::npos;
};

}  // namespace torvin::sim
