#include <gtest/gtest.h>

#include <string>

#include "core/settings/ProfileFormat.h"

namespace torvin {
namespace {

struct WriteCase {
  const char* what;
  std::string before;
  const char* section;
  const char* key;
  std::string value;
  std::string after;
};

class ProfileWrite : public ::testing::TestWithParam<WriteCase> {};

TEST_P(ProfileWrite, ChangesOnlyWhatItMust) {
  const WriteCase& c = GetParam();
  const std::string after = WriteProfileString(c.before, c.section, c.key, c.value);
  EXPECT_EQ(after, c.after) << c.what;
  // The line above already fails on a differing byte; this one tells whether the difference also
  // reaches a reader of the key.
  EXPECT_EQ(ReadProfileString(after, c.section, c.key), ReadProfileString(c.after, c.section, c.key)) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Table, ProfileWrite,
    ::testing::Values(
        WriteCase{"new file", "", "Torvin", "KEY", "value", "[Torvin]\r\nKEY=value\r\n"},
        WriteCase{"empty value", "", "App", "key", "", "[App]\r\nkey=\r\n"},
        WriteCase{"replace keeps spelling, blanks before = and line end", "[torvin]\nMyKey = old  \n;note\n", "Torvin",
                  "MYKEY", "new", "[torvin]\nMyKey = new\n;note\n"},
        WriteCase{"replace keeps CR-only file", "[A]\rx=1\ry=2\r", "a", "X", "9", "[A]\rx=9\ry=2\r"},
        WriteCase{"replace the last line without line end", "[A]\r\nx=1", "A", "x", "22", "[A]\r\nx=22"},
        WriteCase{"replace only the first of two keys", "[A]\r\nk=1\r\nk=2\r\n", "A", "K", "3",
                  "[A]\r\nk=3\r\nk=2\r\n"},
        WriteCase{"replace in the first of two sections", "[A]\r\nk=1\r\n[a]\r\nk=2\r\n", "A", "k", "3",
                  "[A]\r\nk=3\r\n[a]\r\nk=2\r\n"},
        WriteCase{"replace a quoted value", "[A]\r\nk= \"old\" \r\n", "A", "k", "new", "[A]\r\nk= new\r\n"},
        WriteCase{"new key at the end of its section", "[A]\r\nx=1\r\n\r\n[B]\r\ny=2\r\n", "A", "z", "3",
                  "[A]\r\nx=1\r\nz=3\r\n\r\n[B]\r\ny=2\r\n"},
        WriteCase{"new key after a non-key line", "[A]\r\nx=1\r\n; note\r\n[B]\r\n", "A", "z", "3",
                  "[A]\r\nx=1\r\n; note\r\nz=3\r\n[B]\r\n"},
        WriteCase{"new key in an empty section", "[A]\r\n[B]\r\n", "A", "k", "v", "[A]\r\nk=v\r\n[B]\r\n"},
        WriteCase{"new key into a file without final line end", "[A]\r\nx=1", "A", "y", "2", "[A]\r\nx=1\r\ny=2\r\n"},
        WriteCase{"new key in a CR-only file ends with CR LF", "[A]\rx=1\r", "A", "y", "2", "[A]\rx=1\ry=2\r\n"},
        WriteCase{"a line without = is not the key", "[A]\r\nk\r\n", "A", "k", "v", "[A]\r\nk\r\nk=v\r\n"},
        WriteCase{"new section at the end, no blank line", "[A]\r\nx=1\r\n", "B", "k", "v",
                  "[A]\r\nx=1\r\n[B]\r\nk=v\r\n"},
        WriteCase{"new section after a file without final line end", "[A]\r\nx=1", "B", "k", "v",
                  "[A]\r\nx=1\r\n[B]\r\nk=v\r\n"},
        WriteCase{"new section after trailing blank lines", "[A]\r\nx=1\r\n\r\n", "B", "k", "v",
                  "[A]\r\nx=1\r\n\r\n[B]\r\nk=v\r\n"},
        WriteCase{"Windows-1252 on disk", "", "Torvin", "ASCII", "\u2013\u2022\u00B4)",
                  "[Torvin]\r\nASCII=\x96\x95\xB4)\r\n"},
        WriteCase{"characters Windows-1252 lacks", "", "T", "k", "a\u4E2Db", "[T]\r\nk=a?b\r\n"},
        WriteCase{"a value ends at its first line break", "[T]\r\nk=1\r\n", "T", "k", "a\r\n[U]\r\nb",
                  "[T]\r\nk=a\r\n"},
        WriteCase{"UTF-8 file stays UTF-8", "\xEF\xBB\xBF[T]\r\nk=1\r\n", "T", "k", "\u2013",
                  "\xEF\xBB\xBF[T]\r\nk=\u2013\r\n"},
        WriteCase{"a file of only the mark", "\xEF\xBB\xBF", "T", "k", "v", "\xEF\xBB\xBF[T]\r\nk=v\r\n"}),
    [](const ::testing::TestParamInfo<WriteCase>& info) { return "case" + std::to_string(info.index); });

// A file edited by hand: other letter case, blanks, quotes, comments, odd line ends and bytes
// the program never writes. Writing every key leaves every other byte as it was.
TEST(ProfileWriteFile, KeepsEveryUntouchedByte) {
  // Mixes CR LF, LF and lone CR endings, a section name with blanks inside its brackets, and a
  // line of only a tab. The bytes \x81 and \x8D have no character in Windows-1252, so decoding the
  // file and encoding it again could lose them.
  const std::string before =
      "; settings of the server\r\n"
      "[Other]\r\n"
      "ascii = not this one\r\n"
      "\r\n"
      "[ torvin ]\n"
      "  Ascii  =  \"\x96\x95\xB4)\"  \r\n"
      "handle='Bot'\r"
      "junk line without equals\r\n"
      "\t\r\n"
      "[Tail]\r\n"
      "x=\x81\x8D\r\n";
  std::string after = WriteProfileString(before, "Torvin", "HANDLE", "NewBot");
  // LISTSIZE is not in the file yet. It goes after the junk line, which has text, and before the
  // tab-only line, which counts as blank.
  after = WriteProfileString(after, "Torvin", "LISTSIZE", "100");
  EXPECT_EQ(after,
            "; settings of the server\r\n"
            "[Other]\r\n"
            "ascii = not this one\r\n"
            "\r\n"
            "[ torvin ]\n"
            "  Ascii  =  \"\x96\x95\xB4)\"  \r\n"
            "handle=NewBot\r"
            "junk line without equals\r\n"
            "LISTSIZE=100\r\n"
            "\t\r\n"
            "[Tail]\r\n"
            "x=\x81\x8D\r\n");
  EXPECT_EQ(ReadProfileString(after, "TORVIN", "ascii"), "\u2013\u2022\u00B4)");
  EXPECT_EQ(ReadProfileString(after, "torvin", "Handle"), "NewBot");
  // Compared with a read of the starting file, so the test does not fix what these two bytes
  // decode to.
  EXPECT_EQ(ReadProfileString(after, "Tail", "x"), ReadProfileString(before, "Tail", "x"));
}

// The limit belongs to reading, not writing: all 400 characters are in the file, and a read hands
// back the first 254.
TEST(ProfileWriteFile, AWrittenValueReadsBackUpTo254Characters) {
  const std::string message(400, 'm');
  const std::string file = WriteProfileString("", "Torvin", "MAILMESSAGE", message);
  EXPECT_NE(file.find(message), std::string::npos) << "the whole value is stored";
  EXPECT_EQ(ReadProfileString(file, "Torvin", "mailmessage"), message.substr(0, 254));
}

}  // namespace
}  // namespace torvin
