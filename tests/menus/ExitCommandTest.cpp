// Exit chosen on the simulated client: the goodbye, the tidy client, the one end.

#include <gtest/gtest.h>

#include "core/winsys/WindowOps.h"
#include "support/ServerRig.h"

namespace torvin::testing {
namespace {

class ExitCommandTest : public ::testing::Test {
 protected:
  ExitCommandTest() : rig({}, "[Torvin]\r\nHandle=srv\r\nMails=10\r\n") {}

  void Serve() {
    rig.client->AddFlashmails({"Mail 0", "Mail 1", "Mail 2"});
    rig.StartServer();
    rig.server->onEnd = [this] { ++ends; };
    rig.UseFolderAsCatalogue();
    rig.Click(rig.state().Start);
    ASSERT_TRUE(rig.RunUntil([&] { return rig.state().Req.Enabled(); }, 60));
  }
  void ChooseExit() {
    rig.loop.Post([this] { rig.menu().Exit.Click(); });
    ASSERT_TRUE(rig.RunUntil([&] { return ends > 0; }, 60));
  }

  ServerRig rig;
  int ends = 0;
};

TEST_F(ExitCommandTest, LeavesTheClientTidyAndEndsOnce) {
  Serve();
  ASSERT_TRUE(rig.client->imsOff());
  ASSERT_NE(rig.server->automation().mailbox.FlashmailWindow(), 0u);
  rig.state().mailsSent.Set(5);

  ChooseExit();
  rig.RunFor(1);  // the client closes the window it was asked to close
  EXPECT_FALSE(rig.client->imsOff());
  EXPECT_EQ(rig.server->automation().mailbox.FlashmailWindow(), 0u);
  EXPECT_FALSE(rig.state().Req.Enabled());
  EXPECT_FALSE(rig.state().Advertises.Enabled());
  EXPECT_FALSE(rig.state().Lists.Enabled());
  EXPECT_TRUE(rig.state().ChatSends.Enabled());
  EXPECT_FALSE(rig.server->scanner().Scanning());
  EXPECT_FALSE(rig.state().form.visible);
  EXPECT_EQ(ReadSetting(rig.settings, "Mails"), "15");

  // The main window's close handling does not also run: nothing is folded twice.
  rig.server->Close();
  EXPECT_EQ(ReadSetting(rig.settings, "Mails"), "15");
  EXPECT_EQ(ends, 1);
  const auto said = rig.ServerLines();
  // No download page is set: the total is the last goodbye line.
  ASSERT_GE(said.size(), 3u);
  EXPECT_EQ(said[said.size() - 2], "torvin' server \u00B7 status [unloaded]");
  EXPECT_EQ(said[said.size() - 1], "total mails sent since installed \u00B7 [10]");
}

TEST_F(ExitCommandTest, GivesUpOnARoomThatTakesNoLines) {
  Serve();
  // Signed on, but out of the room: the chat output cannot say a line.
  CloseWindow(rig.tree, rig.server->automation().windows.FindChatRoom());
  ASSERT_TRUE(rig.RunUntil([&] { return !rig.client->inRoom(); }, 10));
  const Micros chosen = rig.loop.Now();
  ChooseExit();
  EXPECT_GE(rig.loop.Now() - chosen, ExitCommand::kGoodbyeStall);
  EXPECT_LT(rig.loop.Now() - chosen, ExitCommand::kGoodbyeStall + Seconds(40));
  // Three goodbye lines: no download page is set.
  EXPECT_EQ(rig.state().chatQueue.Count(), 3);
  ASSERT_FALSE(rig.log.lines.empty());
  EXPECT_NE(rig.log.lines.back().find("3 lines not said in the room"), std::string::npos) << rig.log.lines.back();
}

}  // namespace
}  // namespace torvin::testing
