#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/app/JournalRecords.h"
#include "core/app/RunJournal.h"
#include "core/app/ServedLog.h"
#include "core/control/MainState.h"
#include "core/winsys/Clock.h"
#include "core/winsys/EventLoop.h"
#include "core/winsys/Log.h"
#include "support/MemoryDurableFiles.h"
#include "support/RecordedFileTrouble.h"

namespace torvin {
namespace {

constexpr const char* kJournal = "/cfg/TS.JNL";

struct JournalRig {
  JournalRig() : clock(MakeVirtualClock()), loop(*clock), main(loop) { journal.Begin(main); }
  journal::Replayed Replayed() { return journal::Replay(files.files[kJournal]); }

  MemoryDurableFiles files;
  MemoryLog log;
  RecordedFileTrouble trouble;
  std::unique_ptr<Clock> clock;
  EventLoop loop;
  MainState main;
  ServedLog served{files, "/cfg/served.csv", [] { return std::string("2000-08-09T00:00:00"); }, log};
  RunJournal journal{files, kJournal, served, log, trouble};
};

TEST(RunJournal, EveryChangeOfTheQueuesAndCountersIsOnTheDiskAsItIsMade) {
  JournalRig rig;
  rig.main.mailQueue.Add({"bob", "5"});
  rig.main.mailQueue.Requeue({{"amy", "7"}});
  rig.main.listQueue.Add({"cat", "list"});
  rig.main.findQueue.Add({"dan", "rain"});
  rig.main.mailQueue.Remove(1);
  rig.main.listQueue.TakeAll();
  rig.main.mailsSent.Set(4);
  ++rig.main.ListsSent;
  const journal::Replayed replayed = rig.Replayed();
  EXPECT_EQ(replayed.queues[0], std::vector<std::string>{"amy - 7"});
  EXPECT_TRUE(replayed.queues[1].empty());
  EXPECT_EQ(replayed.queues[2], std::vector<std::string>{"dan - rain"});
  EXPECT_EQ(replayed.mailsSent, "4");
  EXPECT_EQ(replayed.listsSent, 1);
  EXPECT_EQ(rig.files.appends, 8);
}

TEST(RunJournal, AnOrderlyEndStopsTheRecordAndIsReadAsSuch) {
  JournalRig rig;
  rig.main.mailQueue.Add({"bob", "5"});
  rig.journal.Ending({"12", 3});
  rig.main.mailsSent.Set(12);  // the folding, after the totals were announced
  rig.journal.TotalsStored();
  const journal::Replayed replayed = rig.Replayed();
  EXPECT_TRUE(replayed.orderlyEnd);
  EXPECT_FALSE(replayed.totalsUnstored);
  EXPECT_EQ(replayed.mailsSent, "0");
}

// A chatter banned while a forward holds another chatter's request loses his own requests; the
// forward's stay held, so that a power cut before its send puts them back in their queue.
TEST(RunJournal, ARequestWithdrawnByABanLeavesTheHeldRequestsHeld) {
  JournalRig rig;
  rig.main.mailQueue.Add({"bob", "5"});
  rig.journal.Taken(RequestKind::Mail, {Request{"amy", "3", "Mail 3"}});
  rig.main.mailQueue.Remove(0);
  rig.journal.Withdrawn({RequestKind::Mail, "bob", "5", ServedOutcome::Dropped, {}});
  const journal::Replayed replayed = rig.Replayed();
  ASSERT_TRUE(replayed.inFlight.has_value());
  EXPECT_EQ(replayed.inFlight->entries, std::vector<std::string>{"amy - 3"});
  EXPECT_TRUE(replayed.queues[0].empty());
  EXPECT_NE(rig.files.files["/cfg/served.csv"].find(",mail,bob,5,dropped,"), std::string::npos)
      << rig.files.files["/cfg/served.csv"];
}

TEST(RunJournal, AfterThePowerCutNothingIsWritten) {
  JournalRig rig;
  const std::string before = rig.files.files[kJournal];
  rig.journal.Cut();
  rig.main.mailQueue.Add({"bob", "5"});
  rig.journal.Ended({RequestKind::Mail, "bob", "5", ServedOutcome::Sent, "x"});
  EXPECT_EQ(rig.files.files[kJournal], before);
  EXPECT_EQ(rig.files.files.count("/cfg/served.csv"), 0u);
}

// A server left running for weeks: the journal starts afresh once it is long, keeping the state.
TEST(RunJournal, ALongJournalStartsAfreshWithTheSameState) {
  JournalRig rig;
  rig.main.mailQueue.Add({"keep", "1"});
  const Request request{"chatter", std::string(1000, '9')};
  while (rig.files.files[kJournal].size() <= RunJournal::kFreshStartBytes) {
    rig.main.mailQueue.Add(request);
    rig.main.mailQueue.Remove(1);
  }
  rig.main.findQueue.Add({"dan", "rain"});
  rig.journal.Ended({RequestKind::Mail, "x", "1", ServedOutcome::Sent, ""});
  EXPECT_LT(rig.files.files[kJournal].size(), 1000u);
  const journal::Replayed replayed = rig.Replayed();
  EXPECT_EQ(replayed.queues[0], std::vector<std::string>{"keep - 1"});
  EXPECT_EQ(replayed.queues[2], std::vector<std::string>{"dan - rain"});
}

TEST(RunJournal, ADiskThatRefusesTheJournalIsLoggedAndToldOnce) {
  JournalRig rig;
  rig.files.failWrites = true;
  rig.main.mailQueue.Add({"bob", "5"});
  rig.main.mailQueue.Add({"amy", "5"});
  rig.journal.Begin(rig.main);
  EXPECT_EQ(rig.log.lines.size(), 1u);
  using Told = std::vector<std::pair<KeptFile, std::string>>;
  EXPECT_EQ(rig.trouble.told, (Told{{KeptFile::Journal, kJournal}}));
}

TEST(RunJournal, LivesBesideTheSettingsFile) {
  EXPECT_EQ(JournalPathFor("C:\\Windows\\TS.INI"), "C:\\Windows\\TS.JNL");
  EXPECT_EQ(JournalPathFor("/home/op/.config/torvin/TS.INI"), "/home/op/.config/torvin/TS.JNL");
  EXPECT_EQ(JournalPathFor("/tmp/x.d/settings"), "/tmp/x.d/settings.JNL");
}

}  // namespace
}  // namespace torvin
