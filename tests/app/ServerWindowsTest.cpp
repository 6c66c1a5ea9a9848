// The windows as the server sets them up: the main window's model, and the secondary windows
// centred on the screen of each load.

#include <gtest/gtest.h>

#include <functional>

#include "core/forms/FormOps.h"
#include "support/ServerRig.h"

namespace torvin::testing {
namespace {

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
}  // namespace torvin::testing
