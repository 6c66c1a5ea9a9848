#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/control/MainState.h"
#include "core/winsys/Clock.h"
#include "core/winsys/EventLoop.h"

namespace torvin {
namespace {

struct MainRig {
  std::unique_ptr<Clock> clock = MakeVirtualClock();
  EventLoop loop{*clock};
  MainState main{loop};
};

TEST(MainState, StartsStoppedIdleAndWithTheDesignTimeThresholds) {
  MainRig rig;
  EXPECT_FALSE(rig.main.Serving());
  EXPECT_EQ(rig.main.Start.Caption(), "&start");
  EXPECT_EQ(rig.main.Doing(), Activity::Idle);
  EXPECT_EQ(rig.main.Status.Caption(), "Status: Idle");
  EXPECT_EQ(rig.main.DeleteTime.Text(), "200");
  EXPECT_EQ(rig.main.RestartTime.Text(), "0");
  EXPECT_EQ(rig.main.BLSize.Text(), "0");
}

TEST(MainState, ServingIsAValueTheStartButtonShows) {
  MainRig rig;
  rig.main.SetServing(true);
  EXPECT_TRUE(rig.main.Serving());
  EXPECT_EQ(rig.main.Start.Caption(), "&stop");
  rig.main.SetServing(false);
  EXPECT_FALSE(rig.main.Serving());
  EXPECT_EQ(rig.main.Start.Caption(), "&start");
  // A caption written by hand is a picture only: the server does not serve because of it.
  rig.main.Start.SetCaption("&stop");
  EXPECT_FALSE(rig.main.Serving());
}

TEST(MainState, TheStatusLineTellsEachActivityInItsOwnWords) {
  const struct {
    Activity activity;
    const char* text;
    bool waitsForRoom;
    bool atWork;
  } cases[] = {
      {Activity::Idle, "Status: Idle", false, false},
      {Activity::ClientNotRunning, "Status: Waiting For AOL To Start", false, false},
      {Activity::ClientSignedOff, "Status: Waiting For AOL To Sign On", false, false},
      {Activity::SendingMail, "Status: Sending Mail", true, true},
      {Activity::FindingRequested, "Status: Finding Requested", true, true},
      {Activity::SendingFindRequest, "Status: Sending Find Request", true, true},
      {Activity::ScrollingBot, "Status: Scrolling Bot...", true, true},
      {Activity::ScrollingStats, "Status: Scrolling Stats...", true, true},
      {Activity::SendingToChatroom, "Status: Sending To Chatroom", true, true},
      {Activity::DeletingSentMail, "Status: Deleting Sent Mail...", true, true},
  };
  MainRig rig;
  for (const auto& c : cases) {
    rig.main.SetStatus(c.activity);
    EXPECT_EQ(rig.main.Doing(), c.activity) << c.text;
    EXPECT_EQ(rig.main.Status.Caption(), c.text);
    EXPECT_EQ(WaitsForRoom(c.activity), c.waitsForRoom) << c.text;
    EXPECT_EQ(AtWork(c.activity), c.atWork) << c.text;
    EXPECT_EQ(HoldsChat(c.activity), c.activity == Activity::SendingMail) << c.text;
  }
}

TEST(MainState, WorkToldInItsOwnWordsIsOtherWorkWhateverItsText) {
  MainRig rig;
  rig.main.SetStatus("Status: Sending Report");
  EXPECT_EQ(rig.main.Doing(), Activity::Other);
  EXPECT_EQ(rig.main.Status.Caption(), "Status: Sending Report");
  // The words of an activity, written as text, do not make the server be at it.
  rig.main.SetStatus(std::string("Status: Sending Mail"));
  EXPECT_EQ(rig.main.Doing(), Activity::Other);
  EXPECT_TRUE(AtWork(rig.main.Doing()));
  EXPECT_FALSE(HoldsChat(rig.main.Doing()));
}

TEST(MainState, EachThresholdIsShownInItsBoxAsItIsSet) {
  MainRig rig;
  rig.main.deleteAfter.Set(75);
  rig.main.restartAfter.Set(1500);
  rig.main.blockLimit.Set(12);
  EXPECT_EQ(rig.main.DeleteTime.Text(), "75");
  EXPECT_EQ(rig.main.RestartTime.Text(), "1500");
  EXPECT_EQ(rig.main.BLSize.Text(), "12");
  EXPECT_EQ(rig.main.deleteAfter.Value(), 75);
  // The box is shown, not read: text put there by hand changes no threshold.
  rig.main.DeleteTime.SetText("60");
  EXPECT_EQ(rig.main.deleteAfter.Value(), 75);
}

TEST(MainState, TheCatalogueIsAValueTheStartButtonShows) {
  MainRig rig;
  EXPECT_EQ(rig.main.Catalogue(), CatalogueStage::None);
  EXPECT_FALSE(rig.main.Start.Enabled());
  const struct {
    CatalogueStage stage;
    bool startEnabled;
  } cases[] = {{CatalogueStage::BeingMade, false}, {CatalogueStage::Made, true}, {CatalogueStage::None, false}};
  for (const auto& c : cases) {
    rig.main.SetCatalogue(c.stage);
    EXPECT_EQ(rig.main.Catalogue(), c.stage);
    EXPECT_EQ(rig.main.Start.Enabled(), c.startEnabled);
  }
  // A button enabled by hand makes no catalogue.
  rig.main.Start.SetEnabled(true);
  EXPECT_EQ(rig.main.Catalogue(), CatalogueStage::None);
}

TEST(MainState, MailsSentIsACountTTMailShowsAndTellsOfEachChange) {
  MainRig rig;
  std::vector<std::string> heard;
  rig.main.mailsSent.onChange = [&](const std::string& total) { heard.push_back(total); };
  EXPECT_EQ(rig.main.TTMail.Caption(), "0");
  rig.main.mailsSent.AddOne();
  rig.main.mailsSent.AddOne();
  EXPECT_EQ(rig.main.mailsSent.Value(), 2);
  EXPECT_EQ(rig.main.TTMail.Caption(), "2");
  rig.main.mailsSent.Set(2);  // no change, nothing told
  rig.main.mailsSent.Set(17.5);
  EXPECT_EQ(rig.main.TTMail.Caption(), "17.5");
  EXPECT_EQ(heard, (std::vector<std::string>{"1", "2", "17.5"}));
  // The label is shown, not read: a caption written by hand counts no mail.
  rig.main.TTMail.SetCaption("40");
  rig.main.mailsSent.Set(0);
  EXPECT_EQ(rig.main.TTMail.Caption(), "0");
  rig.main.mailsSent.AddOne();
  EXPECT_EQ(rig.main.TTMail.Caption(), "1");
}

TEST(MainState, TheBannedNamesAreValuesList4ShowsInOrderAndTwiceWhenBannedTwice) {
  MainRig rig;
  BannedNames& banned = rig.main.banned;
  for (const char* name : {"Bob", "amy", "bOB"}) banned.Add(name);
  EXPECT_EQ(rig.main.List4.Items(), (std::vector<std::string>{"Bob", "amy", "bOB"}));
  EXPECT_TRUE(banned.Contains("BOB"));
  EXPECT_FALSE(banned.Contains(""));

  // One of two bans lifted: the name is still banned, once.
  banned.Remove(0);
  EXPECT_EQ(rig.main.List4.Items(), (std::vector<std::string>{"amy", "bOB"}));
  EXPECT_TRUE(banned.Contains("bob"));
  banned.Remove(1);
  EXPECT_FALSE(banned.Contains("bob"));
  banned.Remove(5);  // out of range: nothing
  EXPECT_EQ(rig.main.List4.Items(), (std::vector<std::string>{"amy"}));
  EXPECT_EQ(banned.At(0), "amy");
  EXPECT_EQ(banned.At(1), "");
}

TEST(MainState, ANameWrittenIntoList4ByHandBansNobody) {
  MainRig rig;
  rig.main.List4.Add("Pest");
  EXPECT_FALSE(rig.main.banned.Contains("Pest"));
  EXPECT_EQ(rig.main.banned.Count(), 0);
}

}  // namespace
}  // namespace torvin
