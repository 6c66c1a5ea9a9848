#pragma once

// The operator's dialogs, answered from a queue of answers; every box shown is kept.

#include <deque>
#include <string>
#include <vector>

#include "core/control/Dialogs.h"

namespace torvin::testing {

class AnsweringDialogs final : public Dialogs {
 public:
  struct Shown {
    std::string title;
    std::string text;
  };
  // An Ok box is answered Ok; any other takes the next queued answer, or No once none is left.
  BoxAnswer MessageBox(const std::string& title, const std::string& text, BoxButtons buttons) override {
    shown.push_back({title, text});
    if (buttons == BoxButtons::Ok || boxAnswers.empty())
      return buttons == BoxButtons::Ok ? BoxAnswer::Ok : BoxAnswer::No;
    const BoxAnswer answer = boxAnswers.front();
    boxAnswers.pop_front();
    return answer;
  }
  std::string Prompt(const std::string&, const std::string&, const std::string&) override { return {}; }

  std::deque<BoxAnswer> boxAnswers;
  std::vector<Shown> shown;
};

}  // namespace torvin::testing
