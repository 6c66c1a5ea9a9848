#pragma once

#include <cstdint>
#include <functional>

namespace torvin {

// A 16-bit integer variable of a window that tells a listener of each change of its value. It
// reads and is written like the plain integer it stands for; stepping past the top wraps, as
// the integer would.
class Int16Counter {
 public:
  Int16Counter() = default;
  Int16Counter(const Int16Counter&) = delete;

  operator std::int16_t() const { return value_; }
  Int16Counter& operator=(std::int16_t value) {
    Set(value);
    return *this;
  }
  Int16Counter& operator=(const Int16Counter& other) { return *this = other.value_; }
  Int16Counter& operator++() {
    Set(static_cast<std::int16_t>(static_cast<std::uint16_t>(value_) + 1u));
    return *this;
  }

  std::function<void(std::int16_t)> onChange;

 private:
  void Set(std::int16_t value) {
    if (value == value_) return;
    value_ = value;
    if (onChange) onChange(value_);
  }

  std::int16_t value_ = 0;
};

}  // namespace torvin
