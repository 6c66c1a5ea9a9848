#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace torvin {

// Where the program writes what an operator may want to read later: timeouts, what a wait last
// saw, refused actions. Never secrets.
class Log {
 public:
  virtual ~Log() = default;
  virtual void Write(std::string_view line) = 0;
};

class NullLog final : public Log {
 public:
  void Write(std::string_view) override {}
};

// Keeps every line; for tests and for the scenario runner.
class MemoryLog final : public Log {
 public:
  void Write(std::string_view line) override { lines.emplace_back(line); }
  std::vector<std::string> lines;
};

}  // namespace torvin
