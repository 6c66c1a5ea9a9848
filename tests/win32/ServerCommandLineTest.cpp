#include <gtest/gtest.h>

#include <vector>

#include "win32/server/ServerCommandLine.h"

namespace torvin::win32 {
namespace {

// Puts the program's name in front, as main would receive it, so tests list only the real
// arguments.
ServerCommandLine Read(std::vector<const char*> args) {
  args.insert(args.begin(), "torvin-server.exe");
  return ReadServerCommandLine(static_cast<int>(args.size()), args.data());
}

TEST(ServerCommandLine, ReadsEveryOptionInBothForms) {
  // The seed is 2^64 - 1, the largest unsigned 64-bit value, while the time origin is signed and
  // takes -5.
  const ServerCommandLine line = Read({"--script", "C:\\My Mail\\a.txt", "--transcript=t.jsonl", "--settings",
                                       "caf\u00e9.ini", "--seed", "18446744073709551615", "--time-origin=-5"});
  ASSERT_FALSE(line.exitCode);
  EXPECT_EQ(line.options.script, "C:\\My Mail\\a.txt");
  EXPECT_EQ(line.options.transcript, "t.jsonl");
  EXPECT_EQ(line.options.settings, "caf\u00e9.ini");
  EXPECT_EQ(line.options.seed, 18446744073709551615u);
  EXPECT_EQ(line.options.timeOrigin, -5);

  const ServerCommandLine bare = Read({});
  ASSERT_FALSE(bare.exitCode);
  EXPECT_EQ(bare.options.seed, 1u);
  EXPECT_TRUE(bare.options.script.empty());
}

TEST(ServerCommandLine, EndsAtOnceWithTheHelpTheVersionOrTheMistake) {
  struct Case {
    std::vector<const char*> args;
    int exitCode;
    bool error;
    const char* says;
  };
  // Help and version end with 0, mistakes with 2. Reading stops at the first argument that settles
  // the matter, so "-h" hides the "--bogus" after it.
  const Case cases[] = {
      {{"--help"}, 0, false, "--script FILE"},
      {{"-h", "--bogus"}, 0, false, "Usage: torvin-server"},
      {{"--version"}, 0, false, "Torvin' Server "},
      {{"--bogus"}, 2, true, "unknown option --bogus"},
      {{"--seed", "7x"}, 2, true, "--seed: not a whole number: 7x"},
      {{"--seed", "-1"}, 2, true, "--seed: not a whole number"},
      {{"--time-origin", ""}, 2, true, "--time-origin: not a whole number"},
      {{"--script"}, 2, true, "--script needs a value"},
      {{"extra"}, 2, true, "not an option: extra"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args.front());
    const ServerCommandLine line = Read(c.args);
    ASSERT_TRUE(line.exitCode);
    EXPECT_EQ(*line.exitCode, c.exitCode);
    EXPECT_EQ(line.textIsError, c.error);
    EXPECT_NE(line.text.find(c.says), std::string::npos) << line.text;
  }
  // The help never calls the script required: without one, the program shows its windows.
  EXPECT_EQ(Read({"--help"}).text.find("REQUIRED"), std::string::npos);
}

}  // namespace
}  // namespace torvin::win32
