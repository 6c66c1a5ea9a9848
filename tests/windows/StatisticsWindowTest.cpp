#include "core/windows/StatisticsWindow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/MemorySettingsStore.h"
#include "core/winsys/Clock.h"

namespace torvin {
namespace {

// Keeps every box shown and whether the main window was on top meanwhile.
class TopmostWatchingDialogs final : public Dialogs {
 public:
  explicit TopmostWatchingDialogs(const MainState& main) : main_(main) {}
  BoxAnswer MessageBox(const std::string& title, const std::string& text, BoxButtons) override {
    shown.push_back(title + ": " + text);
    topmostWhileShown.push_back(main_.form.topmost);
    return BoxAnswer::Ok;
  }
  std::string Prompt(const std::string&, const std::string&, const std::string&) override { return {}; }

  std::vector<std::string> shown;
  std::vector<bool> topmostWhileShown;

 private:
  const MainState& main_;
};

struct StatisticsRig {
  std::unique_ptr<Clock> clock = MakeVirtualClock();
  EventLoop loop{*clock};
  MainState main{loop};
  MemorySettingsStore store{"[Torvin]\r\nMails=17\r\n"};
  TopmostWatchingDialogs dialogs{main};
  StatisticsWindow stats{main, store, dialogs, loop};
};

TEST(StatisticsWindow, ABragWhileServingDropsTheMainWindowFromTheTopOnlyForItsBox) {
  StatisticsRig rig;
  rig.main.form.topmost = true;
  rig.main.SetServing(true);
  rig.stats.Show();
  for (Button* brag : {&rig.stats.Brag, &rig.stats.Brag1}) brag->Click();
  EXPECT_EQ(rig.dialogs.shown, (std::vector<std::string>(2, "ERROR: You Can't Brag When The Server Is On. ")));
  EXPECT_EQ(rig.dialogs.topmostWhileShown, (std::vector<bool>{false, false}));
  EXPECT_TRUE(rig.main.form.topmost);
  EXPECT_TRUE(rig.main.chatQueue.Empty());
}

TEST(StatisticsWindow, RefreshesTheRunsCountersOnlyWhileLoaded) {
  StatisticsRig rig;
  rig.stats.Show();
  EXPECT_TRUE(rig.stats.Form().topmost);
  EXPECT_TRUE(rig.stats.Form().centred);
  EXPECT_EQ(rig.stats.Label1.Caption(), "total mails you have sent since installed \u00B7 [17]");
  rig.main.mailsSent.Set(3);
  rig.main.ListsSent = 2;
  rig.loop.WaitUntil(rig.loop.Now() + Millis(499));
  EXPECT_EQ(rig.stats.Label4.Caption(), "total mails you have sent now \u00B7 [0]");
  rig.loop.WaitUntil(rig.loop.Now() + Millis(2));
  EXPECT_EQ(rig.stats.Label4.Caption(), "total mails you have sent now \u00B7 [3]");
  EXPECT_EQ(rig.stats.Label6.Caption(), "total lists you have sent now \u00B7 [2]");

  rig.stats.Close();
  EXPECT_FALSE(rig.stats.Timer1.Enabled());
  EXPECT_EQ(rig.stats.Label4.Caption(), StatisticsWindow::kLabel4Design);
  rig.main.mailsSent.Set(4);
  rig.loop.WaitUntil(rig.loop.Now() + Seconds(2));
  EXPECT_EQ(rig.stats.Label4.Caption(), StatisticsWindow::kLabel4Design);
}

}  // namespace
}  // namespace torvin
