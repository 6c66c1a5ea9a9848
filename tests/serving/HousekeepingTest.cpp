#include <gtest/gtest.h>

#include "core/catalogue/CatalogueSubjects.h"
#include "core/util/Text.h"
#include "support/ServerRig.h"

namespace torvin::testing {
namespace {

class HousekeepingTest : public ::testing::Test {
 protected:
  // `lists` catalogue mails stand at the top of the folder, the last list first.
  void SetUpServer(const std::string& settings = "[Torvin]\r\nHandle=srv\r\n", sim::Options options = {},
                   int lists = 0) {
    rig = std::make_unique<ServerRig>(options, settings);
    for (int k = lists; k >= 1; --k)
      rig->client->AddFlashmail("TorvinSrv", std::string(kCatalogueMarker) + std::to_string(k));
    std::vector<std::string> subjects;
    for (int i = 0; i < 10; ++i) subjects.push_back("Mail " + std::to_string(i));
    rig->client->AddFlashmails(subjects);
    rig->StartServer();
    rig->UseFolderAsCatalogue();
  }
  void StartServing() {
    rig->Click(rig->state().Start);
    ASSERT_TRUE(rig->RunUntil([&] { return rig->state().Req.Enabled(); }, 60));
  }
  // The server's lines from `from` on.
  std::vector<std::string> LinesFrom(size_t from) {
    auto lines = rig->ServerLines();
    return {lines.begin() + static_cast<long>(std::min(from, lines.size())), lines.end()};
  }
  bool Said(const std::string& line) {
    for (const std::string& said : rig->ServerLines()) {
      if (said == ToLower(line)) return true;
    }
    return false;
  }
  static std::vector<std::string> Lower(std::vector<std::string> lines) {
    for (auto& line : lines) line = ToLower(line);
    return lines;
  }

  std::unique_ptr<ServerRig> rig;
};

TEST_F(HousekeepingTest, StartUpStartAndStopAnnounceTheServer) {
  SetUpServer();
  rig->RunFor(3);
  // No download page is set: no link line.
  EXPECT_EQ(rig->ServerLines(), Lower({"Torvin' Server v2.5 \u00B7 Vyre", "Torvin' Server \u00B7 Status [Loaded]",
                                       "Total Mails Sent Since Installed \u00B7 []"}));
  const size_t before = rig->ServerLines().size();
  StartServing();
  rig->RunFor(1);  // the last start line shows in the room a moment after it was typed
  EXPECT_EQ(LinesFrom(before),
            Lower({"Torvin' Server \u00B7 Serving [10] Mails", "\"/srv\" & Send X, X-Y [20]",
                   "\"/srv\" & Send List [0][30 Secs]", "\"/srv\" & Send Status", "\"/srv\" & Find X"}));
  EXPECT_TRUE(rig->state().PauseEverything.Enabled());
  EXPECT_EQ(rig->client->roomName(), rig->state().RoomName);

  rig->Click(rig->state().Start);
  rig->RunFor(3);
  EXPECT_TRUE(Said("Torvin' Server \u00B7 [Stopped]"));
  EXPECT_FALSE(rig->state().Req.Enabled());
  EXPECT_FALSE(rig->state().PauseEverything.Enabled());
  EXPECT_EQ(rig->state().Start.Caption(), "&start");
}

TEST_F(HousekeepingTest, IdleServerAdvertisesThenStatesEvery30Seconds) {
  SetUpServer();
  StartServing();
  rig->RunFor(1);  // the last start line shows in the room a moment after it was typed
  const size_t before = rig->ServerLines().size();
  rig->RunFor(64);
  const std::vector<std::string> round =
      Lower({"Torvin' Server \u00B7 Serving [10] Mails", "\"/srv\" & Send X, X-Y [20], & Find X",
             "[0] Mail Sent, [0] Pending, Notify = ON"});
  std::vector<std::string> expected = round;
  expected.insert(expected.end(), round.begin(), round.end());
  EXPECT_EQ(LinesFrom(before), expected);
}

// A stored count with a fraction ("DeleteMail=2.5") was never equalled by the whole count of
// mails forwarded, and the sent mail was never cleaned; it is made whole at start-up.
TEST_F(HousekeepingTest, SentMailIsDeletedAfterDeleteTimeMails) {
  for (const char* stored : {"2", "2.5", "1.5"}) {
    SCOPED_TRACE(std::string("DeleteMail=") + stored);
    SetUpServer(std::string("[Torvin]\r\nHandle=srv\r\nDeleteMail=") + stored + "\r\n");
    rig->state().mailQueue.Add({"bob", "1"});
    rig->state().mailQueue.Add({"amy", "2"});
    StartServing();
    ASSERT_TRUE(rig->RunUntil([&] { return Said("Torvin' Server \u00B7 [Done Deleting Sent Mail]"); }, 300));
    EXPECT_TRUE(Said("Torvin' Server \u00B7 [Deleting Sent Mail, BRB]"));
    EXPECT_EQ(rig->Delivered().size(), 2u);
    ASSERT_TRUE(rig->RunUntil([&] { return rig->state().DeleteCount == 0 && rig->client->sentMail().empty(); }, 60));
    EXPECT_FALSE(rig->menu().PausePendingMails.checked);
  }
}

TEST_F(HousekeepingTest, ClientRestartsAfterRestartTimeMailsAndReturnsToTheRoom) {
  SetUpServer("[Torvin]\r\nHandle=srv\r\nAOLRestart=2\r\n");
  rig->state().mailQueue.Add({"bob", "1"});
  rig->state().mailQueue.Add({"amy", "2"});
  StartServing();
  ASSERT_TRUE(rig->RunUntil([&] { return Said("Torvin' Server \u00B7 [Restarting AOL, BRB]"); }, 300));
  ASSERT_TRUE(rig->RunUntil(
      [&] { return rig->state().RestartCount == 0 && rig->state().Status.Caption() == "Status: Idle"; }, 900));
  EXPECT_TRUE(rig->client->signedOn());
  EXPECT_EQ(rig->client->roomName(), "vyre");
  EXPECT_TRUE(Said("Torvin' Server \u00B7 [Restart Complete]"));
  rig->state().mailQueue.Add({"cat", "3"});
  ASSERT_TRUE(rig->RunUntil([&] { return rig->Delivered().size() == 3; }, 120));
  EXPECT_EQ(rig->Delivered()[2].to, (std::vector<std::string>{"cat"}));
}

TEST_F(HousekeepingTest, NoticeCarriesTheOnlyChatMessageAsGreeting) {
  SetUpServer("[Torvin]\r\nHandle=srv\r\nMessages=0\r\nMessage0=Enjoy It\r\n");
  rig->state().mailQueue.Add({"bob", "4"});
  StartServing();
  ASSERT_TRUE(rig->RunUntil([&] { return Said("bob [4] Enjoy It"); }, 120));
  EXPECT_EQ(rig->state().Message, "Enjoy It");
}

TEST_F(HousekeepingTest, UndeliverableRecipientIsReportedDead) {
  SetUpServer();
  rig->client->SetUndeliverable("ghost");
  rig->state().mailQueue.Add({"ghost", "4"});
  StartServing();
  ASSERT_TRUE(rig->RunUntil([&] { return Said("ghost [4] Is Dead!"); }, 120));
  EXPECT_TRUE(rig->Delivered().empty());
}

TEST_F(HousekeepingTest, SignOffInTheMiddleOfAForwardLosesNoRequest) {
  SetUpServer();
  rig->state().mailQueue.Add({"bob", "1"});
  rig->state().mailQueue.Add({"amy", "2"});
  rig->state().mailQueue.Add({"cat", "2"});
  int forwards = 0;
  rig->client->log().AddListener([&](const sim::ClientEvent& event) {
    if (event.kind == sim::ClientEvent::Kind::WindowOpened && event.text.rfind("Fwd: ", 0) == 0 && ++forwards == 2) {
      rig->client->At(event.at + Millis(1), [&] { rig->client->SignOff(); });
    }
  });
  StartServing();
  ASSERT_TRUE(rig->RunUntil([&] { return rig->Delivered().size() == 2; }, 900));
  const auto mails = rig->Delivered();
  EXPECT_EQ(mails[1].to, (std::vector<std::string>{"amy", "cat"}));
  EXPECT_EQ(mails[1].forwardedIndex, 2);
  EXPECT_TRUE(rig->state().List1.Empty());
  EXPECT_EQ(rig->state().TTMail.Caption(), "2");
}

TEST_F(HousekeepingTest, SignOffDuringTheListsStepKeepsTheListRequests) {
  SetUpServer("[Torvin]\r\nHandle=srv\r\n", {}, 2);
  rig->state().mailQueue.Add({"bob", "1"});  // one mail first, so that the restart is armed
  rig->state().listQueue.Add({"amy", "list"});
  int forwards = 0;
  rig->client->log().AddListener([&](const sim::ClientEvent& event) {
    if (event.kind == sim::ClientEvent::Kind::WindowOpened && event.text.rfind("Fwd: ", 0) == 0 && ++forwards == 2) {
      rig->client->At(event.at + Millis(1), [&] { rig->client->SignOff(); });
    }
  });
  StartServing();
  ASSERT_TRUE(rig->RunUntil([&] { return Said("Lists [1-2] Sent! [0] Mails Pending!"); }, 900));
  std::vector<std::string> listMails;
  for (const auto& mail : rig->Delivered()) {
    if (mail.to == std::vector<std::string>{"amy"}) listMails.push_back(std::to_string(*mail.forwardedIndex));
  }
  EXPECT_EQ(listMails, (std::vector<std::string>{"1", "0"}));
  EXPECT_TRUE(rig->state().List2.Empty());
  EXPECT_FALSE(rig->state().ListsDue);
}

}  // namespace
}  // namespace torvin::testing
