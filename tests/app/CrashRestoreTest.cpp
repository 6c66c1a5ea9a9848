// A run that dies (a crash, a power cut, a kill) and the run after it, with the same settings and
// the same disk: what was pending is served, the counts reach the totals once, nothing is served
// twice. An orderly end leaves nothing to restore.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/app/JournalRecords.h"
#include "core/settings/SettingsStore.h"
#include "core/util/Text.h"
#include "support/MemoryDurableFiles.h"
#include "support/NumberedSubjects.h"
#include "support/ServerRig.h"

namespace torvin::testing {
namespace {

constexpr const char* kJournal = "/cfg/TS.JNL";
constexpr const char* kServed = "/cfg/served.csv";

// The machine: its disk outlives every run; each run is a fresh client and server on it.
class Machine : public ::testing::Test {
 protected:
  std::unique_ptr<ServerRig> Boot(int mails = 10) { return Boot(NumberedSubjects(mails)); }
  std::unique_ptr<ServerRig> Boot(const std::vector<std::string>& folder) {
    auto rig = std::make_unique<ServerRig>(sim::Options{}, settingsText);
    rig->runFiles = &disk;
    rig->client->AddFlashmails(folder);
    rig->StartServer();
    return rig;
  }
  void Serve(ServerRig& rig) {
    rig.UseFolderAsCatalogue();
    rig.Click(rig.state().Start);
    ASSERT_TRUE(rig.RunUntil([&] { return rig.state().Req.Enabled(); }, 120));
  }
  // Hears the letter of each journal record as the disk takes it.
  void OnRecord(std::function<void(char letter)> heard) {
    disk.onAppend = [heard = std::move(heard)](const std::string&, std::string_view bytes) {
      if (bytes.size() > 8) heard(bytes[8]);
    };
  }
  // The power goes at this very moment: nothing of the run goes on.
  static void CutPowerNow(ServerRig& rig) {
    rig.server->CutPower();
    rig.loop.Quit();
  }
  // The power goes: the server writes nothing more, and the run is gone without its close handling.
  void Crash(std::unique_ptr<ServerRig>& rig) {
    rig->server->CutPower();
    settingsText = rig->settings.Bytes();
    rig.reset();
  }
  void CloseOrderly(std::unique_ptr<ServerRig>& rig) {
    rig->server->Close();
    settingsText = rig->settings.Bytes();
    rig.reset();
  }
  static int MailsTo(ServerRig& rig, const std::string& who, int number) {
    int count = 0;
    for (const sim::Mail& mail : rig.Delivered()) {
      for (const std::string& to : mail.to)
        count += ToLower(to) == ToLower(who) && mail.subject == "Mail " + std::to_string(number);
    }
    return count;
  }
  static std::string Stored(ServerRig& rig, const char* key) { return ReadSetting(rig.settings, key); }

  MemoryDurableFiles disk;
  std::string settingsText = "[Torvin]\r\nHandle=srv\r\nMails=100\r\nMails2=7\r\n";
};

TEST_F(Machine, RequestsPendingAtACrashAreServedAfterTheRestartAndTheCountsReachTheTotalsOnce) {
  auto first = Boot();
  Serve(*first);
  first->client->Say("bob", "/srv send 2");
  ASSERT_TRUE(first->RunUntil([&] { return first->state().TTMail.Caption() == "1"; }, 300));
  first->menu().PausePendingMails.checked = true;
  first->client->Say("amy", "/srv send 5");
  first->client->Say("cat", "/srv send 7");
  first->RunFor(20);
  ASSERT_EQ(first->state().List1.Items(), (std::vector<std::string>{"amy - 5", "cat - 7"}));
  Crash(first);

  auto second = Boot();
  EXPECT_EQ(second->state().List1.Items(), (std::vector<std::string>{"amy - 5", "cat - 7"}));
  EXPECT_EQ(Stored(*second, "Mails"), "101") << "the crashed run's mail, folded in at the start";
  EXPECT_EQ(second->state().TTMail.Caption(), "0");
  Serve(*second);
  ASSERT_TRUE(second->RunUntil([&] { return second->state().List1.Empty(); }, 600));
  second->RunFor(30);
  EXPECT_EQ(MailsTo(*second, "amy", 5), 1);
  EXPECT_EQ(MailsTo(*second, "cat", 7), 1);
  EXPECT_EQ(MailsTo(*second, "bob", 2), 0) << "served before the crash";
  CloseOrderly(second);

  auto third = Boot();
  EXPECT_TRUE(third->state().List1.Empty()) << "an orderly end restores nothing";
  EXPECT_EQ(Stored(*third, "Mails"), "103") << "100 stored, 1 mail before the crash, 2 after it";
  EXPECT_EQ(Stored(*third, "Mails2"), "7");
}

TEST_F(Machine, AnOrderlyEndLeavesNothingToRestore) {
  auto first = Boot();
  Serve(*first);
  first->menu().PausePendingMails.checked = true;
  first->client->Say("amy", "/srv send 5");
  first->RunFor(20);
  ASSERT_EQ(first->state().List1.Count(), 1);
  CloseOrderly(first);

  auto second = Boot();
  EXPECT_TRUE(second->state().List1.Empty());
  EXPECT_EQ(Stored(*second, "Mails"), "100");
}

// The crash comes in the middle of a forward: before the client took the send the requests come
// back first in the queue; once it took it, the mail went out and is not sent again.
TEST_F(Machine, ARequestCutOffMidForwardIsServedOnceAcrossTheCrash) {
  for (const bool afterTheSend : {false, true}) {
    SCOPED_TRACE(afterTheSend ? "crash after the send" : "crash before the send");
    disk = MemoryDurableFiles{};
    auto first = Boot();
    Serve(*first);
    first->client->Say("bob", "/srv send 2");
    first->client->Say("amy", "/srv send 2");
    first->client->Say("cat", "/srv send 4");
    // The power goes the moment the journal records the step taking the requests, or the press of
    // their send.
    const char record = afterTheSend ? 'S' : 'T';
    OnRecord([&](char letter) {
      if (letter == record) CutPowerNow(*first);
    });
    first->RunFor(300);
    disk.onAppend = nullptr;
    ASSERT_EQ(first->Delivered().size(), afterTheSend ? 1u : 0u);
    const int mailedBefore = MailsTo(*first, "bob", 2);
    Crash(first);

    auto second = Boot();
    const std::vector<std::string> expected =
        afterTheSend ? std::vector<std::string>{"cat - 4"} : std::vector<std::string>{"bob - 2", "amy - 2", "cat - 4"};
    EXPECT_EQ(second->state().List1.Items(), expected);
    Serve(*second);
    ASSERT_TRUE(second->RunUntil([&] { return second->state().List1.Empty(); }, 600));
    second->RunFor(30);
    EXPECT_EQ(mailedBefore + MailsTo(*second, "bob", 2), 1);
    EXPECT_EQ(MailsTo(*second, "cat", 4), 1);
  }
}

TEST_F(Machine, AChatterWhoAsksAgainAfterTheRestartIsMergedNotServedTwice) {
  auto first = Boot();
  Serve(*first);
  first->menu().PausePendingMails.checked = true;
  first->client->Say("amy", "/srv send 5");
  first->RunFor(20);
  Crash(first);

  auto second = Boot();
  Serve(*second);
  second->menu().PausePendingMails.checked = true;
  second->client->Say("amy", "/srv send 5");
  second->RunFor(20);
  EXPECT_EQ(second->state().List1.Items(), std::vector<std::string>{"amy - 5"});
  second->menu().PausePendingMails.checked = false;
  ASSERT_TRUE(second->RunUntil([&] { return second->state().List1.Empty(); }, 300));
  second->RunFor(30);
  EXPECT_EQ(MailsTo(*second, "amy", 5), 1);
}

TEST_F(Machine, ARequestForAMailTheNewCatalogueLacksIsDroppedWithALogLine) {
  auto first = Boot(10);
  Serve(*first);
  first->menu().PausePendingMails.checked = true;
  first->client->Say("amy", "/srv send 9");
  first->client->Say("bob", "/srv send 1");
  first->RunFor(20);
  Crash(first);

  auto second = Boot(5);
  ASSERT_EQ(second->state().List1.Count(), 2);
  second->dialogs.boxAnswers.push_back(BoxAnswer::No);
  second->Click(second->state().Refresher);
  ASSERT_TRUE(second->RunUntil([&] { return second->state().Start.Enabled(); }, 900));
  EXPECT_EQ(second->state().List1.Items(), std::vector<std::string>{"bob - 1"});
  bool logged = false;
  for (const std::string& line : second->log.lines)
    logged = logged || line.find("\"amy - 9\" was dropped") != std::string::npos;
  EXPECT_TRUE(logged);
  EXPECT_NE(disk.files[kServed].find(",mail,amy,9,dropped,"), std::string::npos) << disk.files[kServed];
}

TEST_F(Machine, TotalsWhoseStoringWasCutShortAreStoredAtTheNextStart) {
  settingsText = "[Torvin]\r\nHandle=srv\r\nMails=12\r\nMails2=3\r\n";
  disk.files[kJournal] = journal::Begin() + journal::StoringTotals({"17", 4}, /*orderly=*/true);
  auto rig = Boot();
  EXPECT_EQ(Stored(*rig, "Mails"), "17");
  EXPECT_EQ(Stored(*rig, "Mails2"), "4");
  EXPECT_TRUE(rig->state().List1.Empty());
}

TEST_F(Machine, AJournalTornByThePowerCutRestoresUpToItsLastWholeRecord) {
  auto first = Boot();
  Serve(*first);
  first->menu().PausePendingMails.checked = true;
  first->client->Say("amy", "/srv send 5");
  first->RunFor(10);
  first->client->Say("cat", "/srv send 7");
  first->RunFor(10);
  Crash(first);
  disk.Cut(kJournal, disk.files[kJournal].size() - 3);

  auto second = Boot();
  EXPECT_EQ(second->state().List1.Items(), std::vector<std::string>{"amy - 5"});
  bool logged = false;
  for (const std::string& line : second->log.lines) logged = logged || line.find("cut short") != std::string::npos;
  EXPECT_TRUE(logged);
}

TEST_F(Machine, EveryServedRequestIsLoggedWithTheClientsLocalTime) {
  auto rig = Boot();
  rig->client->SetUndeliverable("GoneGuy");
  Serve(*rig);
  rig->client->Say("bob", "/srv send 2");
  rig->client->Say("GoneGuy", "/srv send 3");
  ASSERT_TRUE(rig->RunUntil([&] { return rig->state().TTMail.Caption() == "2"; }, 300));
  rig->RunFor(10);
  const std::string& log = disk.files[kServed];
  EXPECT_EQ(log.rfind("time,kind,requesters,item,outcome,subject\r\n", 0), 0u) << log;
  EXPECT_NE(log.find("2000-08-09T"), std::string::npos) << log;
  EXPECT_NE(log.find(",mail,bob,2,sent,Mail 2\r\n"), std::string::npos) << log;
  EXPECT_NE(log.find(",mail,goneguy,3,dead,Mail 3\r\n"), std::string::npos) << log;
}

// The folder changed while the server was down: a request asked for a mail by its number, and
// is served the mail it asked for, under the number that mail has now; a mail that has gone is
// answered in the room and never replaced by whatever holds its number now.
TEST_F(Machine, ARestoredRequestIsServedTheMailItAskedForNotWhatItsNumberHoldsNow) {
  struct Case {
    const char* what;
    std::vector<std::string> folder;
    int mailsToBob;
    const char* said;
    const char* served;
  };
  std::vector<std::string> renumbered = NumberedSubjects(10);
  renumbered.insert(renumbered.begin(), "A New Mail");
  std::vector<std::string> vanished = NumberedSubjects(10);
  vanished.erase(vanished.begin() + 5);
  const Case cases[] = {
      {"a new mail at the top", renumbered, 1, nullptr, ",mail,bob,6,sent,Mail 5\r\n"},
      {"the mail deleted", vanished, 0, "bob [5] could not be sent!", ",mail,bob,5,dropped,\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    disk = MemoryDurableFiles{};
    settingsText = "[Torvin]\r\nHandle=srv\r\n";
    auto first = Boot();
    Serve(*first);
    first->menu().PausePendingMails.checked = true;
    first->client->Say("bob", "/srv send 5");
    first->RunFor(20);
    Crash(first);

    auto second = Boot(c.folder);
    Serve(*second);
    ASSERT_TRUE(second->RunUntil([&] { return second->state().List1.Empty(); }, 600));
    second->RunFor(30);
    int toBob = 0;
    for (const sim::Mail& mail : second->Delivered()) {
      for (const std::string& to : mail.to) toBob += ToLower(to) == "bob";
    }
    EXPECT_EQ(toBob, c.mailsToBob);
    EXPECT_EQ(MailsTo(*second, "bob", 5), c.mailsToBob);
    if (c.said) {
      const std::vector<std::string> lines = second->ServerLines();
      EXPECT_NE(std::find(lines.begin(), lines.end(), c.said), lines.end());
    }
    EXPECT_NE(disk.files[kServed].find(c.served), std::string::npos) << disk.files[kServed];
  }
}

// The power goes at any moment of a forward, from the request taken to its end: across the crash
// the mail reaches its requester at most once, the request ends with exactly one line in the log
// of served requests, and the stored total counts the mail exactly when that line says it went.
TEST_F(Machine, APowerCutAtAnyMomentOfAForwardEndsTheRequestOnceAndCountsItOnce) {
  for (int cutAfter = 0;; ++cutAfter) {
    SCOPED_TRACE("the power cut after the " + std::to_string(cutAfter) + "th write from the request's taking on");
    disk = MemoryDurableFiles{};
    settingsText = "[Torvin]\r\nHandle=srv\r\nMails=100\r\n";
    auto first = Boot();
    Serve(*first);
    int writes = -1;  // counted from the record of the request's taking
    bool cut = false;
    OnRecord([&](char letter) {
      if (writes < 0 && letter == 'T') writes = 0;
      if (writes < 0 || cut) return;
      if (writes++ == cutAfter) {
        cut = true;
        CutPowerNow(*first);
      }
    });
    first->client->Say("bob", "/srv send 2");
    first->RunFor(300);
    disk.onAppend = nullptr;
    if (!cut) break;  // every moment of the forward has been tried
    const int mailedBefore = MailsTo(*first, "bob", 2);
    Crash(first);

    auto second = Boot();
    Serve(*second);
    second->RunFor(300);
    const int mailed = mailedBefore + MailsTo(*second, "bob", 2);
    EXPECT_EQ(mailed, 1) << "bob was mailed " << mailed << " times";
    const std::string& served = disk.files[kServed];
    int lines = 0;
    for (std::size_t at = served.find(",mail,bob,"); at != std::string::npos; at = served.find(",mail,bob,", at + 1))
      ++lines;
    EXPECT_EQ(lines, 1) << served;
    CloseOrderly(second);
    const bool countedAsSent = served.find(",mail,bob,2,sent,") != std::string::npos;
    const MemorySettingsStore stored(settingsText);
    EXPECT_EQ(ReadSetting(stored, "Mails"), countedAsSent ? "101" : "100") << served;
  }
}

// A chatter asks again for his mail while its forward is under way, and the power goes once its
// send was pressed: the first request ends once, as unknown, and the second waits and is served.
TEST_F(Machine, ARequestMadeAgainWhileItsForwardIsUnderWayOutlivesThePowerCut) {
  auto first = Boot();
  Serve(*first);
  OnRecord([&](char letter) {
    if (letter == 'T') first->client->At(first->loop.Now(), [&] { first->client->Say("bob", "/srv send 2"); });
    if (letter == 'S') CutPowerNow(*first);
  });
  first->client->Say("bob", "/srv send 2");
  first->RunFor(300);
  disk.onAppend = nullptr;
  ASSERT_EQ(first->state().List1.Items(), std::vector<std::string>{"bob - 2"});
  Crash(first);

  auto second = Boot();
  EXPECT_EQ(second->state().List1.Items(), std::vector<std::string>{"bob - 2"});
  Serve(*second);
  ASSERT_TRUE(second->RunUntil([&] { return second->state().List1.Empty(); }, 600));
  second->RunFor(30);
  EXPECT_EQ(MailsTo(*second, "bob", 2), 1);
  const std::string& served = disk.files[kServed];
  EXPECT_NE(served.find(",mail,bob,2,unknown,Mail 2\r\n"), std::string::npos) << served;
  EXPECT_NE(served.find(",mail,bob,2,sent,Mail 2\r\n"), std::string::npos) << served;
}

}  // namespace
}  // namespace torvin::testing
