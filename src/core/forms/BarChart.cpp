#include "core/forms/BarChart.h"

namespace torvin {

void BarChart::Show(std::vector<int> values, std::vector<std::string> marks) {
  marks.resize(values.size());
  if (values == values_ && marks == marks_) return;
  values_ = std::move(values);
  marks_ = std::move(marks);
  if (onChange) onChange();
}

}  // namespace torvin
