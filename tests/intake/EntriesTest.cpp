#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/intake/Entries.h"

namespace torvin {
namespace {

ListBox ListOf(const std::vector<std::string>& items) {
  ListBox list;
  for (const std::string& item : items) list.Add(item);
  return list;
}

TEST(EntriesTest, ListContainsComparesWholeItemsCaseIgnored) {
  const ListBox list = ListOf({"Bob - 5", "al - 55", "Ëva - 1"});
  EXPECT_TRUE(ListContains(list, "bob - 5"));
  EXPECT_TRUE(ListContains(list, "BOB - 5"));
  EXPECT_TRUE(ListContains(list, "ëva - 1"));
  EXPECT_FALSE(ListContains(list, "al - 5"));  // a prefix of an item is not the item
  EXPECT_FALSE(ListContains(list, "bob - 55"));
  EXPECT_FALSE(ListContains(list, "bob - 5 "));
  EXPECT_FALSE(ListContains(list, ""));
  EXPECT_FALSE(ListContains(ListBox{}, "bob - 5"));
}

TEST(EntriesTest, ListContainsFollowsRemovals) {
  ListBox list = ListOf({"bob - 5", "BOB - 5", "al - 1"});
  list.Remove(0);
  EXPECT_TRUE(ListContains(list, "bob - 5"));  // the other spelling is still there
  list.Remove(0);
  EXPECT_FALSE(ListContains(list, "bob - 5"));
  EXPECT_EQ(list.Item(0), "al - 1");  // later items move up
}

TEST(EntriesTest, StripSpacesRemovesOnlyBlanks) {
  EXPECT_EQ(StripSpaces(" 1 2 "), "12");
  EXPECT_EQ(StripSpaces("12"), "12");
  EXPECT_EQ(StripSpaces("a\tb"), "a\tb");
  EXPECT_EQ(StripSpaces("   "), "");
}

TEST(EntriesTest, ReadsMailListAndWarningEntries) {
  const struct {
    const char* entry;
    const char* name;
    const char* value;
    double number;
  } cases[] = {
      {"bob - 12", "bob", " 12", 12},
      {"bob - 05", "bob", " 05", 5},
      {"Bob - 2", "Bob", " 2", 2},
      {"bob - list", "bob", " list", 0},
      {"bob - 2.5", "bob", " 2.5", 2.5},
      {"bob - -0", "bob", " -0", 0},  // the first "-" separates
      {"bob -  7 ", "bob", "  7 ", 7},
      {"Zoë - 3", "Zoë", " 3", 3},  // positions count characters, not bytes
      {"ab·c - 4", "ab·c", " 4", 4},
      {" - 1", "", " 1", 1},
      {"-1", "", "1", 1},  // nothing in front of the "-"
      {"bob", "", "", 0},  // no "-" at all
      {"", "", "", 0},
      {"bob -", "bob", "", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.entry);
    EXPECT_EQ(EntryName(c.entry), c.name);
    EXPECT_EQ(EntryValue(c.entry), c.value);
    EXPECT_DOUBLE_EQ(EntryNumber(c.entry), c.number);
  }
}

TEST(EntriesTest, ReadsFindEntriesFromTheSecondCharacter) {
  const struct {
    const char* entry;
    const char* name;
    const char* text;
  } cases[] = {
      {"Bob - RAIN WALK", "Bob", "RAIN WALK"},
      {"Bob - RAIN-WALK", "Bob", "RAIN-WALK"},
      {"Bob - ", "Bob", ""},
      {"Bob - -", "Bob", "-"},
      {"Bob -", "Bob", ""},
      {"-x - A", "-x", "A"},  // a "-" in the first character is not the separator
      {"é - A", "é", "A"},
      {"Bob", "", ""},
      {"", "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.entry);
    EXPECT_EQ(FindEntryName(c.entry), c.name);
    EXPECT_EQ(FindEntryText(c.entry), c.text);
  }
}

}  // namespace
}  // namespace torvin
