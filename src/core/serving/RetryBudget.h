#pragma once

#include <map>
#include <string>

namespace torvin {

// How many times in a row each piece of work has failed, so that one that keeps failing is given
// up instead of being tried for ever ahead of the work queued behind it.
class RetryBudget {
 public:
  explicit RetryBudget(int tries) : tries_(tries) {}

  // Notes one more failure of `key`; true while it may be tried again, false (and forgotten) once
  // it has failed `tries` times.
  bool Failed(const std::string& key) {
    if (++failures_[key] < tries_) return true;
    failures_.erase(key);
    return false;
  }
  // The work went through (or is no longer wanted): its count starts again.
  void Forget(const std::string& key) { failures_.erase(key); }

 private:
  int tries_;
  std::map<std::string, int> failures_;
};

}  // namespace torvin
