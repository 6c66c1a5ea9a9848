#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/forms/Controls.h"

namespace torvin {

// A row of bars, one per value, drawn left to right, each as tall as its value against the
// largest; a value of 0 draws no bar. A mark, where a bar has one, is written under it. The
// operator only looks at it. The change listener hears every change of values or marks, so that a
// front-end redraws the chart only when what it shows changed.
class BarChart {
 public:
  explicit BarChart(std::string title = {}) : title_(std::move(title)) {}

  const std::string& Title() const { return title_; }
  const std::vector<int>& Values() const { return values_; }
  // One per value; empty where a bar has none.
  const std::vector<std::string>& Marks() const { return marks_; }
  // Takes both, marks padded or cut to the values' count; a chart that shows them already is left
  // alone and its listener is not told.
  void Show(std::vector<int> values, std::vector<std::string> marks);

  std::function<void()> onChange;
  Rect bounds;

 private:
  std::string title_;
  std::vector<int> values_;
  std::vector<std::string> marks_;
};

}  // namespace torvin
