#pragma once

#include <string>

#include "core/forms/Controls.h"

namespace torvin {

// A whole number the program decides on, shown in a text box as plain decimal text. The box is
// written by the number alone, each time it is set; nothing reads the box back to decide.
class ShownNumber {
 public:
  ShownNumber(TextBox& view, int value) : view_(view) { Set(value); }
  ShownNumber(const ShownNumber&) = delete;
  ShownNumber& operator=(const ShownNumber&) = delete;

  int Value() const { return value_; }
  // The number as the box shows it.
  std::string Text() const { return std::to_string(value_); }
  void Set(int value) {
    value_ = value;
    view_.SetText(Text());
  }

 private:
  TextBox& view_;
  int value_ = 0;
};

}  // namespace torvin
