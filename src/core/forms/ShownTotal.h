#pragma once

#include <functional>
#include <string>

#include "core/forms/Controls.h"
#include "core/util/Numeric.h"

namespace torvin {

// A running total the program keeps, shown in a label as plain decimal text ("17", "17.5"). The
// label is written by the total alone, each time it changes; nothing reads the label back to
// decide. A listener hears each change, as the label's new text.
class ShownTotal {
 public:
  explicit ShownTotal(Label& view) : view_(view) { view_.SetCaption(Text()); }
  ShownTotal(const ShownTotal&) = delete;
  ShownTotal& operator=(const ShownTotal&) = delete;

  double Value() const { return value_; }
  // The total as the label shows it.
  std::string Text() const { return DecimalText(value_); }
  void Set(double value) {
    if (value == value_) return;
    value_ = value;
    view_.SetCaption(Text());
    if (onChange) onChange(Text());
  }
  void AddOne() { Set(value_ + 1); }

  std::function<void(const std::string&)> onChange;

 private:
  Label& view_;
  double value_ = 0;
};

}  // namespace torvin
