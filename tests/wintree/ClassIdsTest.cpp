#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "wintree/ClassIds.h"

namespace torvin::sim {
namespace {

TEST(ClassIds, NamesAreNumberedWhateverTheirLetterCase) {
  ClassIds ids;
  const int frame = ids.Add("AOL Frame25");
  const int child = ids.Add("AOL Child");
  EXPECT_NE(frame, child);
  EXPECT_EQ(ids.Add("aol frame25"), frame);
  EXPECT_EQ(ids.Of("AOL FRAME25"), frame);
  EXPECT_EQ(ids.Of("aol child"), child);
  EXPECT_EQ(ids.Of("AOL Child "), -1);
  EXPECT_EQ(ids.Of(""), -1);
}

// The answers are remembered by the name's bytes: one buffer asked again with other contents, at
// every length around the sixteen bytes kept whole, gets each name's own number.
TEST(ClassIds, ABufferAskedAgainWithOtherContentsGetsItsNewNamesNumber) {
  ClassIds ids;
  std::string names[] = {
      "A", "Edit", "RICHCNTL", "_AOL_Listbox", "_AOL_Checkbox123", "_AOL_Checkbox1234", "_AOL_Listbox_"};
  std::vector<int> numbers;
  for (const std::string& name : names) numbers.push_back(ids.Add(name));
  std::string buffer;
  buffer.reserve(64);
  for (int round = 0; round < 3; ++round) {
    for (std::size_t i = 0; i < std::size(names); ++i) {
      buffer.assign(names[i]);
      EXPECT_EQ(ids.Of(buffer), numbers[i]) << names[i];
      // The same length, another last letter.
      buffer.back() = buffer.back() == 'Z' ? 'Y' : 'Z';
      EXPECT_EQ(ids.Of(buffer), -1) << buffer;
    }
  }
}

TEST(ClassIds, ANameAskedForBeforeAnyWindowHadItIsFoundOnceOneHas) {
  ClassIds ids;
  EXPECT_EQ(ids.Of("_AOL_Glyph"), -1);
  EXPECT_EQ(ids.Of("A_Class_Name_Longer_Than_Sixteen"), -1);
  const int glyph = ids.Add("_AOL_Glyph");
  const int longer = ids.Add("a_class_name_longer_than_sixteen");
  EXPECT_EQ(ids.Of("_AOL_Glyph"), glyph);
  EXPECT_EQ(ids.Of("A_Class_Name_Longer_Than_Sixteen"), longer);
}

}  // namespace
}  // namespace torvin::sim
