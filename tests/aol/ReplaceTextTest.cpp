#include <gtest/gtest.h>

#include "core/aol/Mailbox.h"

namespace torvin {
namespace {

struct ReplaceCase {
  std::string text, search, replacement, expected;
};

TEST(ReplaceText, CaseIgnoredInTheSearchOnly) {
  const ReplaceCase cases[] = {
      {"Banana", "a", "", "Bnn"},
      {"AbcA", "a", "", "bc"},       // a lower-case search removes the capital too
      {"aaa", "a", "ab", "ababab"},  // resumes after each replacement: one pass
      {"Fwd: Hello", "FWD: ", "", "Hello"},
      {"Hello", "xyz", "q", "Hello"},
      {"", "a", "b", ""},
      {"ÀÉ and àé", "àé", "-", "- and -"},  // Latin-1 letters fold too
      {std::string("sub\0ject\0", 9), std::string("\0", 1), "", "subject"},
      {"keep Case", "case", "Case", "keep Case"},
  };
  for (const ReplaceCase& c : cases) {
    EXPECT_EQ(Mailbox::ReplaceText(c.text, c.search, c.replacement), c.expected) << c.text << " / " << c.search;
  }
}

}  // namespace
}  // namespace torvin
