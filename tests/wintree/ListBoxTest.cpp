#include <gtest/gtest.h>

#include "core/winsys/Messages.h"
#include "wintree/ListBox.h"

namespace torvin::sim {
namespace {

ListBox ThreeItems() {
  ListBox list;
  list.Items() = {{"Bob", 0x1000}, {"Caf\u00e9 Regular", 0x2000}, {"bob", 0xFFFFFFF0u}};
  return list;
}

TEST(ListBox, ListClassesAreKnownWhateverTheirLetterCase) {
  EXPECT_TRUE(ListBox::IsListClass("_AOL_Listbox"));
  EXPECT_TRUE(ListBox::IsListClass("_aol_tree"));
  EXPECT_TRUE(ListBox::IsListClass("LISTBOX"));
  EXPECT_FALSE(ListBox::IsListClass("_AOL_Edit"));
  EXPECT_FALSE(ListBox::IsListClass("_AOL_Listbox2"));
}

// Both hosts answer with these: an item that is not there is LB_ERR, never a number that looks
// like an item's data (a 32-bit item datum read out of range once gave 4294967295 on 64 bits).
TEST(ListBox, ItemsOutOfRangeAreAnError) {
  const ListBox list = ThreeItems();
  EXPECT_EQ(list.Count(), 3);
  EXPECT_EQ(list.DataAt(0), 0x1000);
  EXPECT_EQ(list.DataAt(2), std::intptr_t{0xFFFFFFF0u});
  for (const std::intptr_t outside : {std::intptr_t{-1}, std::intptr_t{3}, std::intptr_t{-2}}) {
    EXPECT_EQ(list.DataAt(outside), kListError) << outside;
    EXPECT_EQ(list.At(outside), nullptr) << outside;
  }
  EXPECT_EQ(ListBox().FindExact(-1, "Bob"), kListError);
}

TEST(ListBox, FindingAnExactTextStartsAfterTheItemGivenAndWrapsAround) {
  const ListBox list = ThreeItems();
  struct Case {
    std::intptr_t start;
    const char* text;
    std::intptr_t found;
  };
  const Case cases[] = {
      {-1, "BOB", 0}, {0, "BOB", 2},          {2, "bob", 0},
      {1, "bob", 2},  {-1, "Bo", kListError}, {-1, "caf\u00e9 regular", 1},
      {7, "bob", 0},  {-5, "bob", 0},         {1, "Caf\u00e9 Regular", 1},
  };
  for (const Case& c : cases) EXPECT_EQ(list.FindExact(c.start, c.text), c.found) << c.start << " " << c.text;
}

TEST(ListBox, TheSelectionIsAnItemOrNone) {
  ListBox list = ThreeItems();
  EXPECT_EQ(list.Selected(), kListError);
  EXPECT_EQ(list.Select(2), 2);
  EXPECT_EQ(list.Selected(), 2);
  EXPECT_EQ(list.Select(3), kListError);
  EXPECT_EQ(list.Selected(), kListError);
  list.Select(2);
  // The client takes the selected item away: nothing is selected.
  list.Items().pop_back();
  EXPECT_EQ(list.Selected(), kListError);
}

TEST(ListBox, CheckStates) {
  EXPECT_EQ(CheckStateOf(0), 0);
  EXPECT_EQ(CheckStateOf(1), 1);
  EXPECT_EQ(CheckStateOf(2), 2);
  EXPECT_EQ(CheckStateOf(5), 1);
  EXPECT_EQ(CheckStateOf(-1), 1);
}

}  // namespace
}  // namespace torvin::sim
