// The operator leaves, or asks for the mailing report, while a refresh is writing its lists: the
// client is left without the server's half-made windows, and the refresh keeps its status line.

#include <gtest/gtest.h>

#include "ServerRig.h"
#include "winsys/WindowOps.h"

namespace torvin::serving_test {
namespace {

class LeavingMidRefreshTest : public ::testing::Test {
 protected:
  LeavingMidRefreshTest() {
    rig.client->AddFlashmails({"Alpha", "Beta", "Gamma"});
    rig.StartServer();
    rig.Click(rig.state().Refresher);
    // Inside the first list's Write Mail window, typed and not yet taken.
    EXPECT_TRUE(rig.RunUntil([&] { return rig.state().Status.Caption() == "Status: Sending List" && MailWindowOpen(); }, 120));
  }
  bool MailWindowOpen() { return FindChildByTitle(rig.tree, rig.server->automation().Mdi(), "Write Mail") != 0; }

  ServerRig rig;
};

TEST_F(LeavingMidRefreshTest, TheMainWindowClosedLeavesNoMailWindowOpenInTheClient) {
  rig.loop.Post([&] { rig.server->Close(); });
  rig.RunFor(30);
  EXPECT_TRUE(rig.loop.Quitting());
  EXPECT_FALSE(MailWindowOpen());
}

TEST_F(LeavingMidRefreshTest, TheMailingReportIsRefusedAndLeavesTheRefreshItsStatus) {
  MenuItem* report = rig.menu().Find("Text33");
  ASSERT_NE(report, nullptr);
  rig.loop.Post([&] { report->Click(); });
  rig.RunFor(0.5);
  ASSERT_FALSE(rig.dialogs.shown.empty());
  EXPECT_EQ(rig.dialogs.shown.back().text, "You Can't Send The Report While The Lists Or The Flashmail Are Being Worked On. ");
  EXPECT_EQ(rig.state().Status.Caption(), "Status: Sending List");
  EXPECT_TRUE(rig.RunUntil([&] { return rig.state().Start.Enabled(); }, 300)) << "the refresh goes on to its end";
}

}  // namespace
}  // namespace torvin::serving_test
