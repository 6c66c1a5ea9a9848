#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/intake/Entries.h"
#include "core/intake/Warnings.h"
#include "intake/IntakeTest.h"

namespace torvin {
namespace {

using Texts = std::vector<std::string>;

class WarningsTest : public IntakeTest {
 protected:
  // Only the banning switch is set here. Tests that leave rules.mistakes alone rely on its default
  // allowing 3, which is why a first mistake leaves 2.
  WarningsTest() { rules.banForDuplicates = true; }

  // Bob asks for mail 5 and then for it again `duplicates` times.
  void AskAgain(int duplicates) {
    // This line is a mistake too if "bob - 5" is still queued, so a second AskAgain in one test
    // makes one more mistake than its argument says.
    intake.ChatLine("Bob", "/srv send 5");
    for (int i = 0; i < duplicates; ++i) intake.ChatLine("Bob", "/srv send 5");
  }
};

TEST_F(WarningsTest, WithoutBanningDuplicatesAreDroppedSilently) {
  rules.banForDuplicates = false;
  AskAgain(5);
  // Queue entries carry the name in lower case, while warnings, replies and the ban list keep it
  // as the chatter's name was given.
  EXPECT_EQ(Items(main.List1), (Texts{"bob - 5"}));
  EXPECT_TRUE(main.chatQueue.Empty());
  EXPECT_TRUE(main.Warning.Empty());
  EXPECT_TRUE(main.List4.Empty());
}

TEST_F(WarningsTest, ThreeMistakesWarnTwiceThenBan) {
  rules.mistakes = "3";
  // With 3 allowed, the first duplicate stores 2, the second lowers it to 1, and the third finds 1
  // left and bans, taking the entry away.
  AskAgain(3);
  EXPECT_EQ(Replies(), (Texts{"Bob, You have [2] Warnings Left!", "Bob, You have [1] Warnings Left!",
                              "Bob, You Are Now Banned!"}));
  EXPECT_EQ(Items(main.List4), (Texts{"Bob"}));
  EXPECT_TRUE(main.Warning.Empty());
  EXPECT_EQ(Items(main.List1), (Texts{"bob - 5"}));  // not configured to remove

  intake.ChatLine("Bob", "/srv send 5");  // banned: no further word
  EXPECT_EQ(main.chatQueue.Count(), 3);
}

TEST_F(WarningsTest, TwoMistakesWarnOnceThenBan) {
  rules.mistakes = "2";
  AskAgain(1);
  EXPECT_EQ(Items(main.Warning), (Texts{"Bob - 1"}));
  AskAgain(0);  // the request is still queued, so asking again is the second mistake
  EXPECT_EQ(Replies(), (Texts{"Bob, You have [1] Warnings Left!", "Bob, You Are Now Banned!"}));
  EXPECT_EQ(Items(main.List4), (Texts{"Bob"}));
}

TEST_F(WarningsTest, ADuplicateInARangeCountsOnce) {
  intake.ChatLine("Bob", "/srv send 3");
  intake.ChatLine("Bob", "/srv send 1-6");
  // 1 and 2 are queued before 3 turns out to be a duplicate; 4 to 6 do not get in, and the whole
  // range costs one warning.
  EXPECT_EQ(Items(main.List1), (Texts{"bob - 3", "bob - 1", "bob - 2"}));
  EXPECT_EQ(Replies(), (Texts{"Bob, You have [2] Warnings Left!"}));
}

TEST_F(WarningsTest, ADecrementedEntryMovesToTheEnd) {
  main.warningsLeft.Leave("Bob", 2);
  main.warningsLeft.Leave("Al", 2);
  AskAgain(1);
  EXPECT_EQ(Items(main.Warning), (Texts{"Al - 2", "Bob - 1"}));
}

TEST_F(WarningsTest, TheWarningEntryNameMatchesWithItsCase) {
  main.warningsLeft.Leave("bob", 1);
  AskAgain(1);
  EXPECT_EQ(Items(main.Warning), (Texts{"bob - 1", "Bob - 2"}));
  EXPECT_TRUE(main.List4.Empty());
}

TEST_F(WarningsTest, WarningsBelongToTheChatterWhateverTheList) {
  main.List6.Add("Bob");
  EXPECT_TRUE(CheckDuplicate(main, rules, record, "Cy", main.List6, "BOB"));
  EXPECT_EQ(Items(main.Warning), (Texts{"Cy - 2"}));
  EXPECT_EQ(Replies(), (Texts{"Cy, You have [2] Warnings Left!"}));
}

TEST_F(WarningsTest, AbsentOrEmptyEntriesAreNoMistake) {
  main.List6.Add("Bob");
  EXPECT_FALSE(CheckDuplicate(main, rules, record, "Cy", main.List6, "Bo"));
  EXPECT_FALSE(CheckDuplicate(main, rules, record, "Cy", main.List6, ""));
  EXPECT_TRUE(main.Warning.Empty());
  EXPECT_TRUE(main.chatQueue.Empty());
}

TEST_F(WarningsTest, ABanRemovesPendingMailRequestsInAnyLetterCase) {
  rules.removePendingWhenBanned = true;
  const std::vector<Request> requests{{"bob", "1"}, {"al", "2"}, {"BOB", "3"}, {"Bob", "4"}, {"bobby", "5"}};
  for (const Request& request : requests) main.mailQueue.Add(request);
  main.listQueue.Add({"bob", "list"});
  main.findQueue.Add({"Bob", "RAIN"});
  main.warningsLeft.Leave("Bob", 1);
  EXPECT_TRUE(CheckDuplicate(main, rules, record, "Bob", main.listQueue, "bob - list"));
  EXPECT_EQ(Items(main.List1), (Texts{"al - 2", "bobby - 5"}));
  EXPECT_FALSE(main.mailQueue.Contains("bob - 3"));  // the duplicate index forgets them too
  EXPECT_EQ(Items(main.List2), (Texts{"bob - list"}));
  EXPECT_EQ(Items(main.List3), (Texts{"Bob - RAIN"}));
  EXPECT_EQ(Items(main.List4), (Texts{"Bob"}));
}

// The requests a ban removed ended without a line in the log of served requests. Each gets its
// `dropped` line, naming the mail its number asks for rather than the number as it was typed.
TEST_F(WarningsTest, ABanLogsEachRequestItDropsUnderTheMailItAskedFor) {
  rules.removePendingWhenBanned = true;
  const struct {
    const char* typed;
    const char* item;
  } numbers[] = {{"+5", "5"}, {"1.5", "2"}, {"-0", "0"}, {"05", "5"}, {"2.5", "2"}, {" 7", "7"}, {"1,0", "10"}};
  for (const auto& number : numbers) main.mailQueue.Add({"bob", number.typed});
  main.mailQueue.Add({"al", "3"});
  main.warningsLeft.Leave("Bob", 1);
  EXPECT_TRUE(CheckDuplicate(main, rules, record, "Bob", main.mailQueue, "bob - 05"));
  ASSERT_EQ(record.withdrawn.size(), std::size(numbers));
  for (std::size_t i = 0; i < std::size(numbers); ++i) {
    const ServedRequest& dropped = record.withdrawn[i];
    EXPECT_EQ(dropped.kind, RequestKind::Mail);
    EXPECT_EQ(dropped.requesters, "bob");
    EXPECT_EQ(dropped.item, numbers[i].item) << numbers[i].typed;
    EXPECT_EQ(dropped.outcome, ServedOutcome::Dropped);
    EXPECT_EQ(dropped.subject, "");
  }
  // No step held them: nothing is told as the end of a step's requests.
  EXPECT_TRUE(record.ended.empty());
  EXPECT_EQ(Items(main.List1), (Texts{"al - 3"}));
}

TEST_F(WarningsTest, ABanKeepsPendingRequestsUnlessConfigured) {
  main.mailQueue.Add({"bob", "1"});
  main.warningsLeft.Leave("Bob", 1);
  EXPECT_TRUE(CheckDuplicate(main, rules, record, "Bob", main.mailQueue, "bob - 1"));
  EXPECT_EQ(Items(main.List1), (Texts{"bob - 1"}));
  EXPECT_EQ(Items(main.List4), (Texts{"Bob"}));
  EXPECT_TRUE(record.withdrawn.empty());
}

TEST(MistakesBeforeBanTest, ReadsTheNumberBoxText) {
  const struct {
    const char* text;
    long long mistakes;
  } cases[] = {{"3", 3}, {"10", 10}, {" 5 ", 5}, {"2.5", 2}, {"abc", 3}, {"", 3}, {"1", 1}, {"0", 1}, {"-4", 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    BanRules rules;
    rules.mistakes = c.text;
    EXPECT_EQ(MistakesBeforeBan(rules), c.mistakes);
  }
}

TEST_F(WarningsTest, OneMistakeAllowedBansAtTheFirstDuplicate) {
  rules.mistakes = "1";
  // Nothing would be left after this mistake, so the ban comes without a warning or an entry.
  AskAgain(1);
  EXPECT_EQ(Replies(), (Texts{"Bob, You Are Now Banned!"}));
  EXPECT_EQ(Items(main.List4), (Texts{"Bob"}));
  EXPECT_TRUE(main.Warning.Empty());
}

}  // namespace
}  // namespace torvin
