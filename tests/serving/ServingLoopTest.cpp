#include <gtest/gtest.h>

#include "core/catalogue/CatalogueSubjects.h"
#include "core/intake/Entries.h"
#include "core/serving/MailForwarding.h"
#include "core/util/Text.h"
#include "support/ServerRig.h"

namespace torvin::testing {
namespace {

std::vector<std::string> Subjects(int count, const std::string& stem = "Mail ") {
  std::vector<std::string> subjects;
  for (int i = 0; i < count; ++i) subjects.push_back(stem + std::to_string(i));
  return subjects;
}

class ServingLoopTest : public ::testing::Test {
 protected:
  void SetUpServer(int mails) {
    rig.client->AddFlashmails(Subjects(mails));
    rig.StartServer();
    rig.UseFolderAsCatalogue();
  }
  void StartServing() {
    rig.Click(rig.state().Start);
    ASSERT_TRUE(rig.RunUntil([&] { return rig.state().Req.Enabled(); }, 60));
  }
  bool Said(const std::string& line) {
    for (const std::string& said : rig.ServerLines()) {
      if (said == ToLower(line)) return true;
    }
    return false;
  }

  ServerRig rig;
};

TEST_F(ServingLoopTest, RequestersOfOneMailShareOneForward) {
  SetUpServer(10);
  rig.state().mailQueue.Add({"bob", "5"});
  rig.state().mailQueue.Add({"amy", "7"});
  rig.state().mailQueue.Add({"cat", "5"});
  StartServing();
  ASSERT_TRUE(rig.RunUntil([&] { return rig.Delivered().size() == 2; }, 120));

  const auto mails = rig.Delivered();
  EXPECT_EQ(mails[0].to, (std::vector<std::string>{"bob", "cat"}));
  EXPECT_EQ(mails[0].forwardedIndex, 5);
  EXPECT_EQ(mails[0].subject, "Mail 5");
  const MainState& state = rig.state();
  // No download page is set: the body names no address.
  EXPECT_EQ(mails[0].body, "\r" + state.Ascii + " Torvin' Server v2.5 \u2022 Vyre -  5\r\r" + kDefaultMailMessage);
  EXPECT_EQ(mails[1].to, (std::vector<std::string>{"amy"}));
  EXPECT_EQ(mails[1].forwardedIndex, 7);
  EXPECT_TRUE(state.List1.Empty());
  EXPECT_EQ(state.TTMail.Caption(), "2");
  ASSERT_TRUE(rig.RunUntil([&] { return Said("amy [7] Sent!"); }, 30));
  EXPECT_TRUE(Said("bob, cat [5] Sent!"));
}

TEST_F(ServingLoopTest, SameRequesterWithANumberTypedTwoWaysGetsTwoForwards) {
  SetUpServer(10);
  rig.state().mailQueue.Add({"bob", "5"});
  rig.state().mailQueue.Add({"bob", "05"});
  StartServing();
  ASSERT_TRUE(rig.RunUntil([&] { return rig.Delivered().size() == 2; }, 120));
  for (const auto& mail : rig.Delivered()) {
    EXPECT_EQ(mail.to, (std::vector<std::string>{"bob"}));
    EXPECT_EQ(mail.forwardedIndex, 5);
  }
}

TEST_F(ServingLoopTest, FindMailsAtMostFindsResultsInCatalogueOrder) {
  rig.client->AddFlashmails({"Rain one", "Sun", "  rain two", "R A I N three", "rainy four", "Snow"});
  rig.StartServer();
  rig.UseFolderAsCatalogue();
  rig.state().Finds = 3;
  rig.state().findQueue.Add({"Bob", "RAIN"});
  StartServing();
  ASSERT_TRUE(rig.RunUntil([&] { return rig.Delivered().size() == 1; }, 120));

  const sim::Mail mail = rig.Delivered()[0];
  EXPECT_EQ(mail.to, (std::vector<std::string>{"Bob"}));
  EXPECT_EQ(mail.subject, "Torvin' Server v2.5 \u2022 Vyre - Find RAIN");
  EXPECT_EQ(mail.body, MailBody(rig.state(), " - ", "0. Rain one\r2. rain two\r3. R A I N three\r"));
  EXPECT_TRUE(rig.state().List3.Empty());
  EXPECT_EQ(rig.state().TTMail.Caption(), "1");
  ASSERT_TRUE(rig.RunUntil([&] { return Said("Bob [3] Results For [RAIN] Were Sent"); }, 30));
}

TEST_F(ServingLoopTest, FindWithoutMatchesIsAnsweredInTheRoom) {
  SetUpServer(3);
  rig.state().findQueue.Add({"Bob", "HAIL"});
  StartServing();
  ASSERT_TRUE(rig.RunUntil([&] { return Said("Bob [HAIL] Was Not Found"); }, 60));
  EXPECT_TRUE(rig.Delivered().empty());
}

// The client refuses mail to a requester who cannot receive it, and always will: that find is
// dropped, unreported and uncounted, and what is queued after it is served.
TEST_F(ServingLoopTest, AFindForARequesterWhoCannotReceiveMailIsDropped) {
  rig.client->AddFlashmails({"Rain one", "Sun", "Snow"});
  rig.client->SetUndeliverable("ghost");
  rig.StartServer();
  rig.UseFolderAsCatalogue();
  rig.state().findQueue.Add({"ghost", "RAIN"});
  rig.state().mailQueue.Add({"amy", "1"});
  StartServing();
  ASSERT_TRUE(rig.RunUntil([&] { return rig.Delivered().size() == 1; }, 180));
  EXPECT_EQ(rig.Delivered()[0].to, (std::vector<std::string>{"amy"}));
  EXPECT_TRUE(rig.state().List3.Empty());
  EXPECT_EQ(rig.state().TTMail.Caption(), "1");
  rig.RunFor(30);
  for (const std::string& line : rig.ServerLines()) EXPECT_EQ(line.find("ghost"), std::string::npos) << line;
}

TEST_F(ServingLoopTest, PausedFindsHoldBackMails) {
  SetUpServer(10);
  rig.menu().PausePendingFinds.checked = true;
  rig.state().findQueue.Add({"Bob", "MAIL"});
  rig.state().mailQueue.Add({"amy", "3"});
  StartServing();
  rig.RunFor(20);
  EXPECT_TRUE(rig.Delivered().empty());
  EXPECT_EQ(rig.state().List1.Count(), 1);

  rig.menu().PausePendingFinds.checked = false;
  ASSERT_TRUE(rig.RunUntil([&] { return rig.Delivered().size() == 2; }, 120));
  EXPECT_EQ(rig.Delivered()[1].to, (std::vector<std::string>{"amy"}));
}

TEST_F(ServingLoopTest, ListsStepForwardsTheCatalogueFromTheLastListDown) {
  // The folder as a refresh leaves it: the last list on top.
  for (int k = 3; k >= 1; --k) rig.client->AddFlashmail("TorvinSrv", std::string(kCatalogueMarker) + std::to_string(k));
  SetUpServer(10);
  rig.state().listQueue.Add({"bob", "list"});
  rig.state().listQueue.Add({"amy", "list"});
  rig.state().mailQueue.Add({"cat", "4"});
  rig.menu().PausePendingMails.checked = true;  // keeps the mail pending for the count
  StartServing();
  ASSERT_TRUE(rig.RunUntil([&] { return Said("Lists [1-3] Sent! [1] Mails Pending!"); }, 120));

  const auto mails = rig.Delivered();
  ASSERT_EQ(mails.size(), 3u);
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(mails[k].forwardedIndex, 2 - k);
    EXPECT_EQ(mails[k].to, (std::vector<std::string>{"bob", "amy"}));
    EXPECT_EQ(mails[k].body, MailBody(rig.state(), ""));
  }
  EXPECT_TRUE(Said("Torvin' Server \u00B7 [Lists Are Being Sent]"));
  EXPECT_EQ(rig.state().ListsSent, 3);
  EXPECT_FALSE(rig.state().ListsDue);
  EXPECT_TRUE(rig.state().Lists.Enabled());
}

TEST_F(ServingLoopTest, PauseWaitsForTheRoomAndRequestsWaitForTheUnpause) {
  SetUpServer(10);
  StartServing();
  rig.state().chatQueue.Append("before the pause");
  rig.Click(rig.state().PauseEverything);
  ASSERT_TRUE(rig.RunUntil([&] { return rig.state().PauseEverything.Caption() == "&unpause"; }, 30));
  EXPECT_TRUE(rig.menu().PausePendingMails.checked);
  rig.state().mailQueue.Add({"bob", "2"});
  rig.RunFor(10);
  EXPECT_TRUE(rig.Delivered().empty());
  const auto lines = rig.ServerLines();
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[lines.size() - 2], "before the pause");
  EXPECT_EQ(lines.back(), ToLower("Torvin' Server \u00B7 [Paused]"));

  rig.Click(rig.state().PauseEverything);
  ASSERT_TRUE(rig.RunUntil([&] { return rig.Delivered().size() == 1; }, 60));
  EXPECT_TRUE(Said("Torvin' Server \u00B7 [UnPaused]"));
  EXPECT_FALSE(rig.menu().PausePendingMails.checked);
}

TEST_F(ServingLoopTest, APauseCaptionWrittenByHandNeitherPausesNorUnpauses) {
  SetUpServer(10);
  StartServing();
  // The button shows the pause; a caption put there by hand is a picture only.
  rig.state().PauseEverything.SetCaption("&unpause");
  rig.Click(rig.state().PauseEverything);
  ASSERT_TRUE(rig.RunUntil([&] { return Said("Torvin' Server \u00B7 [Paused]"); }, 30));
  EXPECT_FALSE(Said("Torvin' Server \u00B7 [UnPaused]"));
  EXPECT_TRUE(rig.menu().PausePendingMails.checked);
  EXPECT_EQ(rig.state().PauseEverything.Caption(), "&unpause");
}

TEST_F(ServingLoopTest, AnIdleRestNeverKeepsAChatterWaiting) {
  // Beside a real client the serving timer rests while there is nothing to do. A chatter's
  // command wakes it; a request held back by a pause is taken up within one rest of the unpause.
  rig.loop.SetIdleRest(Seconds(1));
  SetUpServer(10);
  rig.client->Join("bob");
  StartServing();
  std::vector<Micros> leftIdle;
  rig.state().Status.onChange = [&](const std::string& text) {
    if (text != StatusText(Activity::Idle)) leftIdle.push_back(rig.loop.Now());
  };
  rig.RunFor(3.3);
  Micros asked = rig.loop.Now();
  rig.client->Say("bob", "/srv send 5");
  ASSERT_TRUE(rig.RunUntil([&] { return rig.Delivered().size() == 1; }, 60));
  ASSERT_FALSE(leftIdle.empty());
  // The room is read every 250 ms; the mail step starts at the next tick of the serving timer.
  EXPECT_LE(leftIdle.front() - asked, Millis(300));

  rig.menu().PausePendingMails.checked = true;
  rig.state().mailQueue.Add({"amy", "7"});
  rig.RunFor(5.3);
  EXPECT_EQ(rig.Delivered().size(), 1u);
  leftIdle.clear();
  asked = rig.loop.Now();
  rig.menu().PausePendingMails.checked = false;
  ASSERT_TRUE(rig.RunUntil([&] { return rig.Delivered().size() == 2; }, 60));
  ASSERT_FALSE(leftIdle.empty());
  EXPECT_LE(leftIdle.front() - asked, Seconds(1));

  // The chat output rests with nothing to say; a queued line is said one tick after it came.
  rig.RunFor(10.2);
  asked = rig.loop.Now();
  rig.state().chatQueue.Append("after the quiet");
  ASSERT_TRUE(rig.RunUntil([&] { return Said("after the quiet"); }, 5));
  Micros said = 0;
  for (const auto& event : rig.client->log().OfKind(sim::ClientEvent::Kind::RoomLine)) said = event.at;
  EXPECT_LE(said - asked, Millis(530) + Millis(300));
}

TEST(RandomNumbers, DrawsEveryValueFromOneToNAndRepeatsWithItsSeed) {
  RandomNumbers first(42), second(42);
  std::vector<int> seen(6, 0);
  for (int i = 0; i < 600; ++i) {
    const int r = first.RandomNumber(5);
    ASSERT_GE(r, 1);
    ASSERT_LE(r, 5);
    ++seen[static_cast<size_t>(r)];
    EXPECT_EQ(second.RandomNumber(5), r);
  }
  for (int v = 1; v <= 5; ++v) EXPECT_GT(seen[static_cast<size_t>(v)], 60);
  EXPECT_EQ(first.RandomNumber(1), 1);
}

// The alert for a dead recipient comes once the mail has been to the host and back, however long
// that takes within the wait's bound; a merged forward names all its requesters dead, and a live
// one among them still gets the mail.
TEST(ForwardOutcome, TheDeadRecipientNoticeDoesNotDependOnWhenTheAlertComes) {
  struct Case {
    const char* what;
    Micros alert;
    bool withLiveRequester;
  };
  const Case cases[] = {{"at once", 0, false},
                        {"after a round trip", Seconds(3), false},
                        {"late", Seconds(20), false},
                        {"late, beside a live requester", Seconds(20), true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    sim::Options options;
    options.latencies.undeliverableAlert = options.latencies.undeliverableAlertLatest = c.alert;
    ServerRig rig(options);
    rig.client->AddFlashmails(Subjects(10));
    rig.client->SetUndeliverable("ghost");
    rig.StartServer();
    rig.UseFolderAsCatalogue();
    if (c.withLiveRequester) rig.state().mailQueue.Add({"bob", "4"});
    rig.state().mailQueue.Add({"ghost", "4"});
    rig.Click(rig.state().Start);
    const std::string notice = c.withLiveRequester ? "bob, ghost [4] is dead!" : "ghost [4] is dead!";
    const auto said = [&] {
      for (const std::string& line : rig.ServerLines()) {
        if (line == notice) return true;
      }
      return false;
    };
    ASSERT_TRUE(rig.RunUntil(said, 180));
    rig.RunFor(60);
    EXPECT_EQ(rig.Delivered().size(), c.withLiveRequester ? 1u : 0u);
    int notices = 0;
    for (const std::string& line : rig.ServerLines()) notices += line.find("[4]") != std::string::npos;
    EXPECT_EQ(notices, 1) << "said once, with no \"Sent\" notice beside it";
    EXPECT_TRUE(rig.state().List1.Empty());
  }
}

// The alert the client raised for another mail (here a find's results to a chatter who cannot
// receive mail) says nothing of the next forward, which reached its requester.
TEST(ForwardOutcome, AnAlertForAnotherMailDoesNotMakeTheNextForwardDead) {
  ServerRig rig;
  rig.client->AddFlashmails(Subjects(10, "Rain "));
  rig.client->SetUndeliverable("ghost");
  rig.StartServer();
  rig.UseFolderAsCatalogue();
  rig.state().findQueue.Add({"ghost", "rain"});
  rig.state().mailQueue.Add({"bob", "4"});
  rig.Click(rig.state().Start);
  ASSERT_TRUE(rig.RunUntil([&] { return !rig.Delivered().empty(); }, 180));
  rig.RunFor(60);
  EXPECT_EQ(rig.Delivered()[0].to, std::vector<std::string>{"bob"});
  std::vector<std::string> notices;
  for (const std::string& line : rig.ServerLines()) {
    if (line.find("[4]") != std::string::npos) notices.push_back(line);
  }
  EXPECT_EQ(notices, std::vector<std::string>{"bob [4] sent!"});
}

// A forward whose read window never came sent nothing: it is not counted and its requests wait
// at the front of the queue until the client lets the mail through.
TEST(ForwardOutcome, AForwardThatDidNotLeaveIsNotCountedAndItsRequestsWait) {
  ServerRig rig;
  rig.timeouts.windowOpen = Seconds(10);
  rig.client->AddFlashmails(Subjects(10));
  rig.StartServer();
  rig.UseFolderAsCatalogue();
  rig.client->options().faults.windowNever.insert(sim::WindowKind::ReadMail);
  rig.client->At(rig.loop.Now() + Seconds(45), [&] { rig.client->options().faults.windowNever.clear(); });
  rig.state().mailQueue.Add({"bob", "5"});
  rig.state().mailQueue.Add({"amy", "5"});
  rig.Click(rig.state().Start);
  rig.RunFor(30);
  EXPECT_TRUE(rig.Delivered().empty());
  EXPECT_EQ(rig.state().TTMail.Caption(), "0");
  EXPECT_EQ(rig.state().List1.Items(), (std::vector<std::string>{"bob - 5", "amy - 5"}));

  ASSERT_TRUE(rig.RunUntil([&] { return rig.Delivered().size() == 1; }, 300));
  rig.RunFor(60);
  ASSERT_EQ(rig.Delivered().size(), 1u);
  EXPECT_EQ(rig.Delivered()[0].to, (std::vector<std::string>{"bob", "amy"}));
  EXPECT_EQ(rig.state().TTMail.Caption(), "1");
  EXPECT_TRUE(rig.state().List1.Empty());
}

// A forward whose forward window never comes says so once its wait runs out; a program that ends
// while the forward waits ends quietly, since nothing timed out.
TEST(ForwardOutcome, AForwardTellsOfItsWindowRunningOutButNotOfTheProgramEnding) {
  struct Case {
    const char* what;
    bool programEnds;
  };
  const Case cases[] = {{"the wait runs out", false}, {"the program ends during the wait", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ServerRig rig;
    rig.timeouts.forwardWindow = Seconds(120);
    rig.client->AddFlashmails(Subjects(10));
    rig.StartServer();
    rig.UseFolderAsCatalogue();
    std::vector<std::string> statuses;
    rig.state().Status.onChange = [&](const std::string& text) { statuses.push_back(text); };
    rig.client->options().faults.windowNever.insert(sim::WindowKind::Forward);
    rig.state().mailQueue.Add({"bob", "5"});
    // The forward begins within seconds of the start and then looks for its window for two minutes.
    if (c.programEnds) rig.client->At(rig.loop.Now() + Seconds(60), [&] { rig.loop.Quit(); });
    rig.Click(rig.state().Start);
    rig.RunFor(180);

    const bool toldOfTimeout = std::find(statuses.begin(), statuses.end(),
                                         "Status: Timed Out Waiting For The Forward Window") != statuses.end();
    EXPECT_EQ(toldOfTimeout, !c.programEnds) << ::testing::PrintToString(statuses);
    EXPECT_EQ(rig.loop.Quitting(), c.programEnds);
    EXPECT_TRUE(rig.Delivered().empty());
    EXPECT_EQ(rig.state().TTMail.Caption(), "0");
  }
}

bool LogHas(const ServerRig& rig, const std::string& part) {
  for (const std::string& line : rig.log.lines) {
    if (line.find(part) != std::string::npos) return true;
  }
  return false;
}

bool ServerSaid(const ServerRig& rig, const std::string& line) {
  for (const std::string& said : rig.ServerLines()) {
    if (said == ToLower(line)) return true;
  }
  return false;
}

struct MismatchCase {
  const char* what;
  int listTotal;        // what the catalogue counts
  int extraListed;      // subjects the catalogue lists beyond the folder's end
  std::string request;  // the request that cannot be served as listed
  std::string found;    // what the folder holds at its item
  bool othersServed;    // whether the other mails still stand where the catalogue says
};

// A catalogue that counted lists the folder did not hold forwarded the mail two items further down
// as the one asked for, and said "sent!"; a number past the folder's end was waited for 30 s at a
// time, for ever, and held up every request behind it.
TEST(ForwardAsListed, AMailTheFolderDoesNotHoldAsListedIsNeverForwarded) {
  const MismatchCase cases[] = {
      {"the catalogue counts lists that are not there", 2, 0, "bob - 0", "Mail 2", false},
      {"the number lies past the folder's end", 0, 2, "bob - 11", "", true},
  };
  for (const MismatchCase& c : cases) {
    SCOPED_TRACE(c.what);
    ServerRig rig;
    rig.client->AddFlashmails(Subjects(10));
    rig.StartServer();
    rig.UseFolderAsCatalogue();
    rig.state().ListTotal = c.listTotal;
    for (int i = 0; i < c.extraListed; ++i) rig.state().List5.Add("Mail " + std::to_string(10 + i));
    rig.state().mailQueue.Add(RequestOfEntry(RequestKind::Mail, c.request));
    rig.state().mailQueue.Add({"amy", "3"});
    rig.Click(rig.state().Start);
    const std::string amyServed = c.othersServed ? "amy [3] Sent!" : "amy [3] Could Not Be Sent!";
    ASSERT_TRUE(rig.RunUntil([&] { return ServerSaid(rig, amyServed); }, 60));

    const std::string number = c.request.substr(c.request.find("- ") + 2);
    const std::string listed = "Mail " + number;
    EXPECT_TRUE(ServerSaid(rig, "bob [" + number + "] Could Not Be Sent!"));
    EXPECT_FALSE(ServerSaid(rig, "bob [" + number + "] Sent!"));
    EXPECT_TRUE(LogHas(rig, "is \"" + c.found + "\" where the lists say \"" + listed + "\""))
        << ::testing::PrintToString(rig.log.lines);
    // The request behind it is taken as soon as the wrong one is given up.
    const auto mails = rig.Delivered();
    ASSERT_EQ(mails.size(), c.othersServed ? 1u : 0u);
    if (c.othersServed) {
      EXPECT_EQ(mails[0].to, std::vector<std::string>{"amy"});
      EXPECT_EQ(mails[0].subject, "Mail 3");
    }
    EXPECT_EQ(rig.state().TTMail.Caption(), c.othersServed ? "1" : "0");
    EXPECT_TRUE(rig.state().List1.Empty());
  }
}

TEST(ForwardAsListed, ListsTheFolderDoesNotHoldAreNotSentNorAnnounced) {
  ServerRig rig;
  rig.client->AddFlashmails(Subjects(10));
  rig.StartServer();
  rig.UseFolderAsCatalogue();
  rig.state().ListTotal = 1;
  rig.state().listQueue.Add({"bob", "list"});
  rig.state().ListsDue = true;
  rig.Click(rig.state().Start);
  ASSERT_TRUE(rig.RunUntil([&] { return ServerSaid(rig, "bob [Lists] Could Not Be Sent!"); }, 60));
  EXPECT_TRUE(rig.Delivered().empty());
  EXPECT_FALSE(rig.state().ListsDue);
  for (const std::string& line : rig.ServerLines()) EXPECT_EQ(line.find("sent! ["), std::string::npos) << line;
}

// A mail whose read window never came was put back first in the queue every time, for ever.
TEST(ForwardAsListed, ARequestThatKeepsFailingIsDroppedAndTheQueueMovesOn) {
  ServerRig rig;
  rig.timeouts.windowOpen = Seconds(10);
  rig.client->AddFlashmails(Subjects(10));
  rig.StartServer();
  rig.UseFolderAsCatalogue();
  rig.client->options().faults.windowNever.insert(sim::WindowKind::ReadMail);
  rig.state().mailQueue.Add({"bob", "5"});
  rig.state().mailQueue.Add({"amy", "7"});
  rig.Click(rig.state().Start);
  ASSERT_TRUE(rig.RunUntil([&] { return ServerSaid(rig, "bob [5] Could Not Be Sent!"); }, 600));
  EXPECT_TRUE(LogHas(rig, "Mail 5 for bob is not sent, it did not leave in 5 tries; the requests are dropped"))
      << ::testing::PrintToString(rig.log.lines);
  EXPECT_EQ(rig.state().List1.Items(), std::vector<std::string>{"amy - 7"});

  rig.client->options().faults.windowNever.clear();
  ASSERT_TRUE(rig.RunUntil([&] { return rig.Delivered().size() == 1; }, 120));
  EXPECT_EQ(rig.Delivered()[0].to, std::vector<std::string>{"amy"});
  EXPECT_EQ(rig.state().TTMail.Caption(), "1");
}

// A read window that came after its try had timed out was taken for the next request's mail:
// a chatter asking for mail 5 was sent mail 1 and the room said "sent!". Windows of an earlier
// try are closed, never forwarded in another mail's place.
TEST(ForwardAsListed, AWindowThatComesLateIsNeverForwardedForAnotherMail) {
  for (const sim::WindowKind late : {sim::WindowKind::ReadMail, sim::WindowKind::Forward}) {
    SCOPED_TRACE(late == sim::WindowKind::ReadMail ? "read window late" : "forward window late");
    ServerRig rig;
    rig.timeouts.windowOpen = Seconds(10);
    rig.timeouts.forwardWindow = Seconds(10);
    rig.client->AddFlashmails(Subjects(10));
    rig.StartServer();
    rig.UseFolderAsCatalogue();
    rig.client->options().faults.windowLate[late] = Seconds(15);
    rig.state().mailQueue.Add({"bob", "1"});
    rig.state().mailQueue.Add({"amy", "5"});
    rig.Click(rig.state().Start);
    rig.RunFor(100);
    rig.client->options().faults.windowLate.clear();
    ASSERT_TRUE(rig.RunUntil(
        [&] { return rig.state().List1.Empty() && rig.state().Status.Caption() == StatusText(Activity::Idle); }, 600));
    EXPECT_EQ(rig.Delivered().size(), 2u);
    for (const sim::Mail& mail : rig.Delivered()) {
      const std::string wanted = mail.to == std::vector<std::string>{"bob"} ? "Mail 1" : "Mail 5";
      EXPECT_EQ(mail.subject, wanted) << ::testing::PrintToString(mail.to);
    }
    for (const std::string& line : rig.ServerLines()) {
      if (line.find("sent!") == std::string::npos) continue;
      const std::string who = line.substr(0, line.find(' '));
      const std::string wanted = who == "bob" ? "Mail 1" : "Mail 5";
      int delivered = 0;
      for (const sim::Mail& mail : rig.Delivered())
        delivered += mail.to == std::vector<std::string>{who} && mail.subject == wanted;
      EXPECT_EQ(delivered, 1) << line;
    }
  }
}

}  // namespace
}  // namespace torvin::testing
