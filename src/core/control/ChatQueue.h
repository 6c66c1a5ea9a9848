#pragma once

#include <algorithm>
#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace torvin {

// The lines waiting to be said in the chat room, oldest first. Anyone appends; only the chat
// output takes lines out, and only once they have been said.
class ChatQueue {
 public:
  void Append(std::string line) {
    lines_.push_back(std::move(line));
    if (onChange) onChange();
  }
  int Count() const { return static_cast<int>(lines_.size()); }
  bool Empty() const { return lines_.empty(); }
  // The first line; empty text when the queue is empty.
  const std::string& First() const {
    static const std::string kNone;
    return lines_.empty() ? kNone : lines_.front();
  }
  void RemoveFirst() {
    if (lines_.empty()) return;
    lines_.pop_front();
    if (onChange) onChange();
  }
  // Takes back the lines of `lines` not yet said (each once, the earliest first), as when what
  // they announce no longer holds.
  void Withdraw(const std::vector<std::string>& lines) {
    bool changed = false;
    for (const std::string& line : lines) {
      auto it = std::find(lines_.begin(), lines_.end(), line);
      if (it == lines_.end()) continue;
      lines_.erase(it);
      changed = true;
    }
    if (changed && onChange) onChange();
  }
  const std::deque<std::string>& Lines() const { return lines_; }
  std::function<void()> onChange;

 private:
  std::deque<std::string> lines_;
};

}  // namespace torvin
