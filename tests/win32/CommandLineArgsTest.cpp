#include <gtest/gtest.h>

#include "win32/CommandLineArgs.h"

namespace torvin::win32 {
namespace {

struct Case {
  const wchar_t* line;
  std::vector<std::wstring> args;
};

TEST(CommandLineArgs, SplitsAsTheRuntimeDoes) {
  // With the C++ escapes undone, three backslashes and a quote give one backslash and a plain
  // quote, and a doubled quote inside quotes gives one quote.
  const Case cases[] = {
      {L"prog.exe", {L"prog.exe"}},
      {L"prog.exe  --script  a.txt\t--seed 7 ", {L"prog.exe", L"--script", L"a.txt", L"--seed", L"7"}},
      {L"\"C:\\Program Files\\Torvin\\torvin-server.exe\" --x",
       {L"C:\\Program Files\\Torvin\\torvin-server.exe", L"--x"}},
      {L"p \"C:\\My Mail\\mails.txt\"", {L"p", L"C:\\My Mail\\mails.txt"}},
      {L"p C:\\dir\\ \"C:\\dir with blanks\\\\\"", {L"p", L"C:\\dir\\", L"C:\\dir with blanks\\"}},
      {L"p a\\\\\\\"b \"c\"\"d\" e\"f g\"h", {L"p", L"a\\\"b", L"c\"d", L"ef gh"}},
      {L"p \"\" \"unclosed arg", {L"p", L"", L"unclosed arg"}},
      {L"p caf\u00e9 \u00b7", {L"p", L"caf\u00e9", L"\u00b7"}},
  };
  for (const Case& c : cases) EXPECT_EQ(SplitCommandLine(c.line), c.args) << c.line;
}

}  // namespace
}  // namespace torvin::win32
