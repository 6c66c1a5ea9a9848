// Exit on the simulated client, and the operations on the main window's model.

#include <gtest/gtest.h>

#include <functional>

#include "core/forms/FormOps.h"
#include "serving/ServerRig.h"
#include "core/settings/SettingsStore.h"
#include "core/winsys/WindowOps.h"

namespace torvin::serving_test {
namespace {

class ExitTest : public ::testing::Test {
 protected:
  ExitTest() : rig({}, "[Torvin]\r\nHandle=srv\r\nMails=10\r\n") {}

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

TEST_F(ExitTest, LeavesTheClientTidyAndEndsOnce) {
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

TEST_F(ExitTest, GivesUpOnARoomThatTakesNoLines) {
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

TEST(MainWindowModel, StaysOnTopCentredAndDraggedByItsTitle) {
  ServerRig rig;
  Server& server = rig.StartServer();
  FormModel& form = server.state().form;
  EXPECT_TRUE(form.topmost);
  const Point screen = rig.tree.ScreenSizeTwips();
  EXPECT_EQ(form.left, (screen.x - form.width) / 2);
  EXPECT_EQ(form.top, (screen.y - form.height) / 2);
  EXPECT_GT(form.width, 0);

  int drags = 0;
  form.onDrag = [&drags] { ++drags; };
  server.state().Label2.onMouseDown();
  EXPECT_EQ(drags, 1);

  {
    NotOnTopWhile box(form);
    EXPECT_FALSE(form.topmost);
  }
  EXPECT_TRUE(form.topmost);
}

// Each secondary window opens centred on the screen as it is at that load, so a screen changed
// between a close and the next open centres the window on the new one.
TEST(SecondaryWindows, OpenCentredOnTheScreenOfTheirLoad) {
  ServerRig rig;
  Server& server = rig.StartServer();
  struct Window {
    const char* name;
    WindowForm& form;
    std::function<void()> open;
    std::function<void()> close;
  };
  const Window windows[] = {
      {"statistics", server.statistics().Form(), [&] { rig.menu().Find("Text34")->onClick(); },
       [&] { server.statistics().Close(); }},
      {"chat messages", server.chatMessages().Form(), [&] { rig.menu().Find("Text25")->onClick(); },
       [&] { server.chatMessages().Close(); }},
      {"ban options", server.banOptions().Form(), [&] { rig.menu().Find("Text42")->onClick(); },
       [&] { server.banOptions().Close(); }},
      {"chat room", server.chatRoom().Form(), [&] { rig.menu().ChatAndServe.onClick(); },
       [&] { server.chatRoom().Close(); }},
  };
  for (const Window& window : windows) {
    SCOPED_TRACE(window.name);
    for (const int widthPx : {1024, 1600}) {
      window.close();
      rig.tree.screenWidthPx = widthPx;
      window.open();
      const Point screen = rig.tree.ScreenSizeTwips();
      EXPECT_TRUE(window.form.Visible());
      EXPECT_GT(window.form.width, 0);
      EXPECT_EQ(window.form.left, (screen.x - window.form.width) / 2);
      EXPECT_EQ(window.form.top, (screen.y - window.form.height) / 2);
    }
  }
}

TEST(MainWindowModel, OptionsPopsTheSettingsMenuUpUnderItself) {
  ServerRig rig;
  Server& server = rig.StartServer();
  MenuItem* shown = nullptr;
  int x = -1;
  int y = -1;
  server.menu().onPopup = [&](MenuItem& popup, int atX, int atY) {
    shown = &popup;
    x = atX;
    y = atY;
  };
  server.state().Options.Click();
  const Rect& button = server.state().Options.bounds;
  EXPECT_EQ(shown, &server.menu().Settings);
  EXPECT_EQ(x, button.left);
  EXPECT_EQ(y, button.top + button.height);
  // Below the lists, inside the window.
  EXPECT_GT(button.top, server.state().List1.bounds.Bottom());
  EXPECT_LE(y, server.state().form.height);
}

}  // namespace
}  // namespace torvin::serving_test
