// The operator leaves, or asks for the mailing report, while a refresh is writing its lists: the
// client is left without the server's half-made windows, and the refresh keeps its status line.

#include <gtest/gtest.h>

#include "core/winsys/WindowOps.h"
#include "support/ServerRig.h"

namespace torvin::testing {
namespace {

class LeavingMidRefreshTest : public ::testing::Test {
 protected:
  LeavingMidRefreshTest() {
    rig.client->AddFlashmails({"Alpha", "Beta", "Gamma"});
    rig.StartServer();
  }
  bool MailWindowOpen() {
    return FindChildByTitle(rig.tree, rig.server->automation().windows.Mdi(), "Write Mail") != 0;
  }
  // Runs the refresh and does `act` once, the moment a list's Write Mail window is open.
  void RefreshAndMeanwhile(const std::function<void()>& act) {
    bool acted = false;
    TimerHandle look = rig.loop.AddTimer(50, [&] {
      if (acted || rig.state().Status.Caption() != "Status: Sending List" || !MailWindowOpen()) return;
      acted = true;
      act();
    });
    look.SetEnabled(true);
    rig.Click(rig.state().Refresher);
    rig.RunUntil(
        [&] { return rig.loop.Quitting() || (rig.state().Start.Enabled() && rig.state().Refresher.Enabled()); }, 600);
    EXPECT_TRUE(acted);
  }

  ServerRig rig;
};

TEST_F(LeavingMidRefreshTest, TheMainWindowClosedLeavesNoMailWindowOpenInTheClient) {
  RefreshAndMeanwhile([&] { rig.server->Close(); });
  EXPECT_TRUE(rig.loop.Quitting());
  EXPECT_FALSE(MailWindowOpen());
}

TEST_F(LeavingMidRefreshTest, TheMailingReportIsRefusedAndLeavesTheRefreshItsStatus) {
  MenuItem* report = rig.menu().Find("Text33");
  ASSERT_NE(report, nullptr);
  std::string statusAfter;
  RefreshAndMeanwhile([&] {
    report->Click();
    statusAfter = rig.state().Status.Caption();
  });
  ASSERT_FALSE(rig.dialogs.shown.empty());
  EXPECT_EQ(rig.dialogs.shown.front().text,
            "You Can't Send The Report While The Lists Or The Flashmail Are Being Worked On. ");
  EXPECT_EQ(statusAfter, "Status: Sending List");
  EXPECT_TRUE(rig.state().Start.Enabled()) << "the refresh went on to its end";
}

}  // namespace
}  // namespace torvin::testing
