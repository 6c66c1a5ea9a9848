#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/forms/TextList.h"
#include "support/TextListItems.h"

namespace torvin {
namespace {

TextList Holding(const std::vector<std::string>& items) {
  TextList list;
  for (const std::string& item : items) list.Add(item);
  return list;
}

TEST(TextList, ItemsKeepTheirNumbersAndTexts) {
  TextList list = Holding({"Alpha", "", "  Beta \u00b7 b", "Gamma"});
  EXPECT_EQ(list.Count(), 4);
  EXPECT_EQ(list.Item(0), "Alpha");
  EXPECT_EQ(list.Item(1), "");
  EXPECT_EQ(list.Item(2), "  Beta \u00b7 b");
  EXPECT_EQ(list.Item(3), "Gamma");
  EXPECT_EQ(list.Item(4), "");
  EXPECT_EQ(list.Item(-1), "");
}

TEST(TextList, RemovalsMoveLaterItemsUp) {
  struct Case {
    const char* name;
    void (*apply)(TextList&);
    std::vector<std::string> left;
    int removed;
  };
  const Case cases[] = {
      {"first", [](TextList& l) { l.Remove(0); }, {"bb", "", "dddd", "bb"}, 1},
      {"middle", [](TextList& l) { l.Remove(2); }, {"a", "bb", "dddd", "bb"}, 1},
      {"last", [](TextList& l) { l.Remove(4); }, {"a", "bb", "", "dddd"}, 1},
      {"out of range", [](TextList& l) { l.Remove(5); }, {"a", "bb", "", "dddd", "bb"}, 0},
      {"every bb", [](TextList& l) { l.RemoveIf([](std::string_view s) { return s == "bb"; }); }, {"a", "", "dddd"}, 2},
      {"the empty one",
       [](TextList& l) { l.RemoveIf([](std::string_view s) { return s.empty(); }); },
       {"a", "bb", "dddd", "bb"},
       1},
      {"all", [](TextList& l) { l.RemoveIf([](std::string_view) { return true; }); }, {}, 5},
      {"clear", [](TextList& l) { l.Clear(); }, {}, 5},
  };
  for (const Case& c : cases) {
    TextList list = Holding({"a", "bb", "", "dddd", "bb"});
    c.apply(list);
    EXPECT_EQ(ItemsOf(list), c.left) << c.name;
    EXPECT_EQ(5 - list.Count(), c.removed) << c.name;
    list.Add("new");
    EXPECT_EQ(list.Item(list.Count() - 1), "new") << c.name;
  }
}

TEST(TextList, RemoveIfSaysHowManyWent) {
  TextList list = Holding({"x1", "y", "x2", "x3"});
  EXPECT_EQ(list.RemoveIf([](std::string_view s) { return s.starts_with("x"); }), 3);
  EXPECT_EQ(ItemsOf(list), std::vector<std::string>{"y"});
}

TEST(TextList, HoldsAtMost32767Items) {
  TextList list;
  for (int i = 0; i < TextList::kMaxItems; ++i) ASSERT_TRUE(list.Add(std::to_string(i)));
  EXPECT_FALSE(list.Add("one more"));
  EXPECT_EQ(list.Count(), TextList::kMaxItems);
  EXPECT_EQ(list.Item(TextList::kMaxItems - 1), "32766");
}

}  // namespace
}  // namespace torvin
