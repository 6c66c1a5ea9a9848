#include <gtest/gtest.h>

#include <string>

#include "core/settings/ProfileFormat.h"

namespace torvin {
namespace {

// The file text is raw bytes, read as Windows-1252 unless it starts with the UTF-8 mark, while
// names and expected values are UTF-8. An empty expected value stands for a missing key or section
// as well as for a key with nothing after its =.
struct ReadCase {
  const char* what;
  // A std::string can hold a NUL inside the text; the row that needs one passes its length, 14,
  // because a plain literal would end at the NUL.
  std::string file;
  const char* section;
  const char* key;
  std::string expected;
};

class ProfileRead : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ProfileRead, FindsTheValueAsWindowsDoes) {
  const ReadCase& c = GetParam();
  // The label is printed on failure because the test's own name carries only the row's index.
  EXPECT_EQ(ReadProfileString(c.file, c.section, c.key), c.expected) << c.what;
}

// Longer than the 254 characters a value may have. In quotes it also fixes the order of steps:
// cutting first would leave the opening quote and 253 x's, not 254 x's.
const std::string k300(300, 'x');

INSTANTIATE_TEST_SUITE_P(
    Table, ProfileRead,
    ::testing::Values(
        ReadCase{"plain", "[Torvin]\r\nascii=abc\r\n", "Torvin", "ascii", "abc"},
        ReadCase{"names ignore case", "[TORVIN]\r\nMax Blocks=20\r\n", "torvin", "max blocks", "20"},
        ReadCase{"blanks around names", "[ torvin ]\r\n\t ListSize \t= 100\r\n", "Torvin", "listsize", "100"},
        ReadCase{"blanks around = and value", "[T]\r\n  key1  =  val with spaces   \r\n", "T", "key1",
                 "val with spaces"},
        ReadCase{"double quotes", "[T]\r\nk=\"val2\"\r\n", "T", "k", "val2"},
        ReadCase{"single quotes", "[T]\r\nk='single'\r\n", "T", "k", "single"},
        ReadCase{"quotes keep inner blanks", "[T]\r\nk= \" a b \" \r\n", "T", "k", " a b "},
        ReadCase{"empty quotes", "[T]\r\nk=\"\"\r\n", "T", "k", ""},
        ReadCase{"unmatched quote stays", "[T]\r\nk=\"open\r\n", "T", "k", "\"open"},
        ReadCase{"mixed quotes stay", "[T]\r\nk='mixed\"\r\n", "T", "k", "'mixed\""},
        ReadCase{"lone quote stays", "[T]\r\nk=\"\r\n", "T", "k", "\""},
        ReadCase{"only one pair removed", "[T]\r\nk=\"\"x\"\"\r\n", "T", "k", "\"x\""},
        ReadCase{"no inline comments", "[T]\r\nk=v ; inline\r\n", "T", "k", "v ; inline"},
        ReadCase{"a ; line is a key", "[T]\r\n;c=1\r\n", "T", ";c", "1"},
        ReadCase{"key= is empty", "[T]\r\nk=\r\nk=late\r\n", "T", "k", ""},
        ReadCase{"a line without = is no key", "[T]\r\nk\r\nk=found\r\n", "T", "k", "found"},
        ReadCase{"first key wins", "[T]\r\nK=1\r\nk=2\r\n", "T", "k", "1"},
        ReadCase{"only the first section", "[T]\r\na=1\r\n[t]\r\nb=2\r\n", "T", "b", ""},
        ReadCase{"a key of the next section", "[T]\r\n[U]\r\na=1\r\n", "T", "a", ""},
        ReadCase{"keys before any section", "a=1\r\n[T]\r\n", "T", "a", ""},
        ReadCase{"header without ] is a line", "[T]\r\n[U\r\na=1\r\n", "T", "a", "1"},
        ReadCase{"text after ] ignored", "[T] ; note\r\na=1\r\n", "T", "a", "1"},
        ReadCase{"CR line ends", "[T]\ra=1\rb=2\r", "T", "b", "2"},
        ReadCase{"LF line ends", "[T]\na=1\nb=2\n", "T", "b", "2"},
        ReadCase{"LF CR is two line ends", "[T]\n\ra=1\n\rb=2", "T", "b", "2"},
        ReadCase{"no final line end", "[T]\r\na=last", "T", "a", "last"},
        ReadCase{"missing key", "[T]\r\na=1\r\n", "T", "b", ""},
        ReadCase{"missing section", "[T]\r\na=1\r\n", "U", "a", ""}, ReadCase{"empty file", "", "T", "a", ""},
        ReadCase{"cut to 254 characters", "[T]\r\nk=" + k300 + "\r\n", "T", "k", std::string(254, 'x')},
        ReadCase{"quotes removed before the cut", "[T]\r\nk=\"" + k300 + "\"\r\n", "T", "k", std::string(254, 'x')},
        ReadCase{"254 ANSI characters, not bytes", "[T]\r\nk=" + std::string(300, '\x95') + "\r\n", "T", "k",
                 [] {
                   std::string bullets;
                   for (int i = 0; i < 254; ++i) bullets += "\u2022";
                   return bullets;
                 }()},
        ReadCase{"Windows-1252 on disk", "[T]\r\nAscii=\x96\x95\xB4)\r\n", "T", "ascii", "\u2013\u2022\u00B4)"},
        ReadCase{"Windows-1252 names", "[T]\r\n\xC9t\xE9=1\r\n", "T", "\u00E9t\u00C9", "1"},
        ReadCase{"a NUL ends the value", std::string("[T]\r\nk=ab\0cd\r\n", 14), "T", "k", "ab"},
        ReadCase{"UTF-8 with its mark", "\xEF\xBB\xBF[T]\r\nAscii=\u2013\u2022\r\n", "T", "ascii", "\u2013\u2022"}),
    [](const ::testing::TestParamInfo<ReadCase>& info) { return "case" + std::to_string(info.index); });

}  // namespace
}  // namespace torvin
