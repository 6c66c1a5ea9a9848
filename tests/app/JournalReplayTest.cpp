#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/app/JournalRecords.h"

namespace torvin {
namespace {

using Queue = std::vector<std::string>;
namespace j = journal;

std::string Journal(std::initializer_list<std::string> records) {
  std::string bytes = j::Begin();
  for (const std::string& record : records) bytes += record;
  return bytes;
}

TEST(JournalReplay, QueueChangesReplayInOrder) {
  const j::Replayed replayed = j::Replay(Journal({
      j::QueueReset(0, {"bob - 5"}),
      j::QueueInsert(0, 1, "amy - 7"),
      j::QueueInsert(0, 0, "cat - 1"),
      j::QueueRemove(0, 1),
      j::QueueInsert(1, 0, "dan - list"),
      j::QueueInsert(2, 0, "eve - rain, \"storm\""),
      j::MailsSent("12"),
      j::ListsSent(3),
  }));
  EXPECT_TRUE(replayed.found);
  EXPECT_FALSE(replayed.tailDropped);
  EXPECT_EQ(replayed.queues[0], (Queue{"cat - 1", "amy - 7"}));
  EXPECT_EQ(replayed.queues[1], (Queue{"dan - list"}));
  EXPECT_EQ(replayed.queues[2], (Queue{"eve - rain, \"storm\""}));
  EXPECT_EQ(replayed.mailsSent, "12");
  EXPECT_EQ(replayed.listsSent, 3);
  EXPECT_FALSE(replayed.orderlyEnd);
}

TEST(JournalReplay, RequestsAStepHeldAreInFlightUntilTheirMailLeavesOrTheyEnd) {
  struct Case {
    const char* what;
    std::vector<std::string> after;  // records after the step took "bob - 5" and "cat - 5"
    bool inFlight;
    bool pressed;
    Queue held;
  };
  const Case cases[] = {
      {"taken, the mail not yet sent", {}, true, false, {"bob - 5", "cat - 5"}},
      {"the send pressed", {j::SendPressed()}, true, true, {"bob - 5", "cat - 5"}},
      {"the request ended", {j::SendPressed(), j::Ended(RequestKind::Mail)}, false, false, {}},
      {"put back after a sign-off",
       {j::Returned(RequestKind::Mail), j::QueueInsert(0, 0, "bob - 5"), j::QueueInsert(0, 1, "cat - 5")},
       false,
       false,
       {}},
      // The same chatter asking again for the same mail while the step holds it is a new request.
      {"asked again meanwhile", {j::QueueInsert(0, 0, "bob - 5")}, true, false, {"bob - 5", "cat - 5"}},
  };
  for (const Case& c : cases) {
    std::string bytes = Journal({j::Taken(RequestKind::Mail, {"bob - 5", "cat - 5"})});
    for (const std::string& record : c.after) bytes += record;
    const j::Replayed replayed = j::Replay(bytes);
    ASSERT_EQ(replayed.inFlight.has_value(), c.inFlight) << c.what;
    if (!c.inFlight) continue;
    EXPECT_EQ(replayed.inFlight->pressed, c.pressed) << c.what;
    EXPECT_EQ(replayed.inFlight->entries, c.held) << c.what;
  }
}

// A lists step sends one mail per catalogue part: once the send of one was pressed, the parts
// may have reached the requesters, and the step is never begun again.
TEST(JournalReplay, AListsStepWhosePartWasPressedIsPressed) {
  const j::Replayed replayed = j::Replay(Journal({j::Taken(RequestKind::List, {"dan - list"}), j::SendPressed()}));
  ASSERT_TRUE(replayed.inFlight);
  EXPECT_TRUE(replayed.inFlight->pressed);
}

TEST(JournalReplay, TotalsBeingStoredAreRememberedUntilStored) {
  const FoldedTotals totals{"17", 4};
  const j::Replayed storing = j::Replay(Journal({j::StoringTotals(totals, true)}));
  ASSERT_TRUE(storing.totalsUnstored);
  EXPECT_EQ(storing.totalsUnstored->mails, "17");
  EXPECT_EQ(storing.totalsUnstored->lists, 4);
  EXPECT_TRUE(storing.orderlyEnd);
  const j::Replayed stored = j::Replay(Journal({j::StoringTotals(totals, false), j::TotalsStored()}));
  EXPECT_FALSE(stored.totalsUnstored);
  EXPECT_FALSE(stored.orderlyEnd);
}

TEST(JournalReplay, AFileThatIsNotAJournalRestoresNothing) {
  for (const std::string& bytes :
       {std::string(), std::string("[Torvin]\r\nMails=3\r\n"), j::QueueInsert(0, 0, "bob - 5")}) {
    const j::Replayed replayed = j::Replay(bytes);
    EXPECT_FALSE(replayed.found) << bytes;
    EXPECT_TRUE(replayed.queues[0].empty());
  }
}

// Cut at every byte, the journal gives the state of some whole prefix of its records, never a
// misread entry.
TEST(JournalReplay, ATornJournalGivesTheStateBeforeItsLastWholeRecord) {
  const std::vector<std::string> records{j::QueueInsert(0, 0, "bob - 5"), j::QueueInsert(0, 1, "amy - 12"),
                                         j::MailsSent("1"), j::QueueRemove(0, 0)};
  const std::vector<Queue> after{{"bob - 5"}, {"bob - 5", "amy - 12"}, {"bob - 5", "amy - 12"}, {"amy - 12"}};
  std::string whole = j::Begin();
  std::vector<std::size_t> ends;
  for (const std::string& record : records) {
    whole += record;
    ends.push_back(whole.size());
  }
  for (std::size_t cut = j::Begin().size(); cut <= whole.size(); ++cut) {
    const j::Replayed replayed = j::Replay(std::string_view(whole).substr(0, cut));
    Queue expected;
    for (std::size_t r = 0; r < ends.size(); ++r) {
      if (ends[r] <= cut) expected = after[r];
    }
    EXPECT_EQ(replayed.queues[0], expected) << "cut after " << cut << " bytes";
  }
}

}  // namespace
}  // namespace torvin
