/*
 * Splits the raw command line by hand and hands it on as narrow strings with an argv-style pointer
 * array. SplitCommandLine does the work in one pass over the text, and the constructor converts
 * its result.
 */
#include "win32/CommandLineArgs.h"

#include <algorithm>

#include "platform/win32/WideText.h"
#include "platform/win32/WindowsApi.h"

namespace torvin::win32 {

namespace {
bool IsBlank(wchar_t c) { return c == L' ' || c == L'\t'; }
}  // namespace

std::vector<std::wstring> SplitCommandLine(std::wstring_view line) {
  std::vector<std::wstring> args;
  std::size_t at = 0;
  // The program name: quotes only group, nothing is escaped.
  std::wstring program;
  if (line.starts_with(L'"')) {
    // With no closing quote find returns npos, which min turns into the line's length: the rest of
    // the line becomes the name.
    const std::size_t close = std::min(line.find(L'"', 1), line.size());
    program.assign(line.substr(1, close - 1));
    at = std::min(close + 1, line.size());
  }
  while (at < line.size() && !IsBlank(line[at])) program += line[at++];
  args.push_back(std::move(program));

  while (true) {
    while (at < line.size() && IsBlank(line[at])) ++at;
    if (at >= line.size()) break;
    std::wstring arg;
    bool quoted = false;
    while (at < line.size() && (quoted || !IsBlank(line[at]))) {
      std::size_t backslashes = 0;
      while (at < line.size() && line[at] == L'\\') {
        ++backslashes;
        ++at;
      }
      if (at < line.size() && line[at] == L'"') {
        // Before a quote, backslashes count in pairs: three give one backslash and a literal
        // quote, two give one backslash and a quote that opens or closes a group.
        arg.append(backslashes / 2, L'\\');
        if (backslashes % 2 == 1) {
          arg += L'"';
        } else if (quoted && at + 1 < line.size() && line[at + 1] == L'"') {
          arg += L'"';
          ++at;
        } else {
          quoted = !quoted;
        }
        ++at;
      } else {
        arg.append(backslashes, L'\\');
        if (at < line.size() && (quoted || !IsBlank(line[at]))) arg += line[at++];
      }
    }
    args.push_back(std::move(arg));
  }
  return args;
}

CommandLineArgs::CommandLineArgs() {
  for (const std::wstring& arg : SplitCommandLine(GetCommandLineW())) args_.push_back(Narrow(arg));
  // A second loop, because args_ may move its strings while it grows, which would leave earlier
  // pointers dangling.
  for (const std::string& arg : args_) pointers_.push_back(arg.c_str());
}

}  // namespace torvin::win32
