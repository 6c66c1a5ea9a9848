#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace torvin::win32 {

// Splits a Windows command line into its arguments, program name first, by the rules the C
// runtime follows: blanks separate arguments; quotes group blanks into one; `\"` is a quote;
// backslashes are literal except before a quote; `""` inside quotes is a quote. The program
// name ends at the first blank, or at its closing quote, and keeps its backslashes.
// (The system's own splitter lives in shell32, which would bring a dozen libraries into the
// process for this alone.)
std::vector<std::wstring> SplitCommandLine(std::wstring_view line);

// The program's command line as UTF-8 arguments (the narrow argv of Windows is in the ANSI code
// page), program name first.
class CommandLineArgs {
 public:
  CommandLineArgs();
  int argc() const { return static_cast<int>(pointers_.size()); }
  const char* const* argv() const { return pointers_.data(); }

 private:
  std::vector<std::string> args_;
  std::vector<const char*> pointers_;
};

}  // namespace torvin::win32
