#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/forms/Controls.h"

namespace torvin {
namespace {

std::vector<std::string> ItemsOf(const ListBox& list) { return list.Items(); }

TEST(ListBox, ContainsAndFindIgnoreLetterCase) {
  ListBox list;
  for (const char* item : {"bob - 5", "\u00c9MILE - 7", "Zed - 1", "bob - 5"}) list.Add(item);
  struct Case {
    const char* text;
    int index;
  };
  const Case cases[] = {
      {"BOB - 5", 0}, {"\u00e9mile - 7", 1}, {"zed - 1", 2}, {"bob - 6", -1}, {"bob", -1}, {"", -1},
  };
  for (const auto& [text, index] : cases) {
    EXPECT_EQ(list.FindNoCase(text), index) << text;
    EXPECT_EQ(list.ContainsNoCase(text), index >= 0) << text;
  }
}

TEST(ListBox, RemoveShiftsLaterItemsUpAndKeepsTheIndexRight) {
  ListBox list;
  for (const char* item : {"a", "B", "c", "b"}) list.Add(item);
  list.Remove(1);
  EXPECT_EQ(ItemsOf(list), (std::vector<std::string>{"a", "c", "b"}));
  EXPECT_TRUE(list.ContainsNoCase("B"));  // the second "b" is still there
  EXPECT_EQ(list.FindNoCase("B"), 2);
  list.Remove(2);
  EXPECT_FALSE(list.ContainsNoCase("b"));
  list.Remove(7);
  list.Remove(-1);
  EXPECT_EQ(list.Count(), 2);
  EXPECT_EQ(list.Item(5), "");
  list.Clear();
  EXPECT_TRUE(list.Empty());
  EXPECT_FALSE(list.ContainsNoCase("a"));
}

TEST(ListBox, HoldsAtMost32767Items) {
  ListBox list;
  for (int i = 0; i < ListBox::kMaxItems; ++i) ASSERT_TRUE(list.Add(std::to_string(i)));
  EXPECT_FALSE(list.Add("one too many"));
  EXPECT_FALSE(list.Insert(0, "one too many"));
  EXPECT_EQ(list.Count(), 32767);
  EXPECT_FALSE(list.ContainsNoCase("one too many"));
  list.Remove(0);
  EXPECT_TRUE(list.Add("fits again"));
}

TEST(ListBox, InsertClampsToTheEnds) {
  ListBox list;
  list.Add("b");
  list.Insert(-5, "a");
  list.Insert(99, "c");
  list.Insert(1, "x");
  EXPECT_EQ(ItemsOf(list), (std::vector<std::string>{"a", "x", "b", "c"}));
}

TEST(ListBox, SortedVariantIsAscendingWithoutRegardToCase) {
  ListBox list(ListBox::Order::Sorted);
  for (const char* item : {"delta", "Bravo", "alpha", "CHARLIE", "bravo", "Alpha2"}) list.Add(item);
  list.Insert(0, "echo");  // an insertion into a sorted list still keeps the order
  EXPECT_EQ(ItemsOf(list), (std::vector<std::string>{"alpha", "Alpha2", "Bravo", "bravo", "CHARLIE", "delta", "echo"}));
  EXPECT_EQ(list.FindNoCase("BRAVO"), 2);
}

TEST(ListBox, TellsItsListenerAboutEveryChange) {
  ListBox list;
  int changes = 0;
  list.onChange = [&] { ++changes; };
  list.Add("a");
  list.Insert(0, "b");
  list.Remove(0);
  list.Remove(3);  // nothing removed
  list.Clear();
  EXPECT_EQ(changes, 4);
}

TEST(ListBox, TheSelectionFollowsItsItemThroughChanges) {
  // Each change is made to the list "a b c d" with "c" (index 2) selected.
  struct Case {
    const char* change;
    std::function<void(ListBox&)> apply;
    int selected;  // afterwards; -1 when none
  };
  const Case cases[] = {
      {"append", [](ListBox& l) { l.Add("e"); }, 2},
      {"insert before", [](ListBox& l) { l.Insert(0, "z"); }, 3},
      {"insert at it", [](ListBox& l) { l.Insert(2, "z"); }, 3},
      {"insert after", [](ListBox& l) { l.Insert(3, "z"); }, 2},
      {"remove before", [](ListBox& l) { l.Remove(0); }, 1},
      {"remove it", [](ListBox& l) { l.Remove(2); }, -1},
      {"remove after", [](ListBox& l) { l.Remove(3); }, 2},
      {"remove others", [](ListBox& l) { l.RemoveIf([](const std::string& s) { return s != "c"; }); }, 0},
      {"remove it among others", [](ListBox& l) { l.RemoveIf([](const std::string& s) { return s != "a"; }); }, -1},
      {"clear", [](ListBox& l) { l.Clear(); }, -1},
      {"select out of range", [](ListBox& l) { l.Select(4); }, -1},
      {"select none", [](ListBox& l) { l.Select(-1); }, -1},
  };
  for (const Case& c : cases) {
    ListBox list;
    for (const char* item : {"a", "b", "c", "d"}) list.Add(item);
    list.Select(2);
    c.apply(list);
    EXPECT_EQ(list.ListIndex(), c.selected) << c.change;
    if (c.selected >= 0) {
      EXPECT_EQ(list.Item(c.selected), "c") << c.change;
    }
  }

  ListBox sorted(ListBox::Order::Sorted);
  for (const char* item : {"b", "d"}) sorted.Add(item);
  sorted.Select(1);
  sorted.Add("A");
  EXPECT_EQ(sorted.Item(sorted.ListIndex()), "d") << "an item sorted in before it moves the selection";
  sorted.Add("e");
  EXPECT_EQ(sorted.Item(sorted.ListIndex()), "d");
}

TEST(Controls, ATextBoxKeepsItsCaretWithinItsTextAndReportsRealChanges) {
  TextBox box("caf\u00e9");
  int changes = 0;
  box.onChange = [&changes] { ++changes; };
  box.SetSelStart(99);
  EXPECT_EQ(box.SelStart(), 4u) << "counted in characters";
  box.SetText("ab");
  EXPECT_EQ(box.SelStart(), 2u);
  box.SetText("ab");
  EXPECT_EQ(changes, 1);
}

TEST(Controls, ButtonClicksOnlyWhenEnabledAndLabelReportsRealChanges) {
  int clicks = 0;
  Button start("&start", false);
  start.onClick = [&] { ++clicks; };
  start.Click();
  start.SetEnabled(true);
  start.Click();
  EXPECT_EQ(clicks, 1);

  std::vector<std::string> shown;
  Label status("Status: Idle");
  status.onChange = [&](const std::string& text) { shown.push_back(text); };
  status.SetCaption("Status: Idle");
  status.SetCaption("Status: Sending Mail");
  EXPECT_EQ(shown, std::vector<std::string>{"Status: Sending Mail"});
}

TEST(Controls, TimerTicksThroughTheLoop) {
  auto clock = MakeVirtualClock();
  EventLoop loop(*clock);
  Timer chatSends(loop, 530);
  int ticks = 0;
  chatSends.onTick = [&] { ++ticks; };
  EXPECT_FALSE(chatSends.Enabled());
  chatSends.SetEnabled(true);
  loop.WaitUntil(Millis(1100));
  EXPECT_EQ(ticks, 2);
  chatSends.SetInterval(1);
  EXPECT_EQ(chatSends.Interval(), 1);
}

}  // namespace
}  // namespace torvin
