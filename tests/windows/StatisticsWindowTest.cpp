/*
 * Drives the statistics window on virtual time. Show loads it and starts a timer that copies the
 * main state's counters into labels and the served day into the chart about every half second;
 * Close stops the timer and puts the design-time content back. The tests change the shared state
 * directly, then move the loop just short of a tick or just past it to see when the window
 * follows.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/windows/StatisticsWindow.h"
#include "core/winsys/Clock.h"
#include "support/MemorySettingsStore.h"

namespace torvin {
namespace {

// Keeps every box shown and whether the main window was on top meanwhile.
class TopmostWatchingDialogs final : public Dialogs {
 public:
  explicit TopmostWatchingDialogs(const MainState& main) : main_(main) {}
  BoxAnswer MessageBox(const std::string& title, const std::string& text, BoxButtons) override {
    shown.push_back(title + ": " + text);
    // Sampled during the call, because the flag is back to its old value once the click returns.
    topmostWhileShown.push_back(main_.form.topmost);
    return BoxAnswer::Ok;
  }
  std::string Prompt(const std::string&, const std::string&, const std::string&) override { return {}; }

  std::vector<std::string> shown;
  std::vector<bool> topmostWhileShown;

 private:
  const MainState& main_;
};

// Member order matters: the loop is built on the clock, the main state on the loop, and the window
// on all of them. The window gets the served day through a function, so a test can change
// `servedDay` and the next tick sees it.
struct StatisticsRig {
  std::unique_ptr<Clock> clock = MakeVirtualClock();
  EventLoop loop{*clock};
  MainState main{loop};
  MemorySettingsStore store{"[Torvin]\r\nMails=17\r\n"};
  TopmostWatchingDialogs dialogs{main};
  DayOfMails servedDay;
  StatisticsWindow stats{main, store, dialogs, loop, [this] { return servedDay; }};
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
  // The refused brag puts nothing in the chat queue.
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
  // At 499 ms the label still shows the old count; 2 ms more carry the loop past the tick at 500
  // ms.
  rig.loop.WaitUntil(rig.loop.Now() + Millis(499));
  EXPECT_EQ(rig.stats.Label4.Caption(), "total mails you have sent now \u00B7 [0]");
  rig.loop.WaitUntil(rig.loop.Now() + Millis(2));
  EXPECT_EQ(rig.stats.Label4.Caption(), "total mails you have sent now \u00B7 [3]");
  EXPECT_EQ(rig.stats.Label6.Caption(), "total lists you have sent now \u00B7 [2]");

  rig.stats.Close();
  EXPECT_FALSE(rig.stats.Timer1.Enabled());
  EXPECT_EQ(rig.stats.Label4.Caption(), StatisticsWindow::kLabel4Design);
  // Two seconds would cover four ticks, so a timer still running after Close would show up in the
  // label.
  rig.main.mailsSent.Set(4);
  rig.loop.WaitUntil(rig.loop.Now() + Seconds(2));
  EXPECT_EQ(rig.stats.Label4.Caption(), StatisticsWindow::kLabel4Design);
}

TEST(StatisticsWindow, TheChartShowsTheDayEverySixthHourMarkedAndIsRedrawnOnlyWhenItChanges) {
  StatisticsRig rig;
  // The last slot, 23, is the hour of `last`, here 14:00, and slot 0 is 23 hours earlier, 15:00
  // the day before. Slot i is therefore hour (15 + i) mod 24: slot 3 is 18, slot 9 is midnight,
  // slot 15 is 6 and slot 21 is 12, which are the slots marked below.
  rig.servedDay.last = *LocalHourOf("2000-08-09T14:20:00");
  rig.servedDay.counts[0] = 1;   // yesterday from 15:00
  rig.servedDay.counts[23] = 2;  // today from 14:00, the hour running
  int redraws = 0;
  rig.stats.Chart.onChange = [&redraws] { ++redraws; };
  rig.stats.Show();
  std::vector<int> expected(24, 0);
  expected[0] = 1;
  expected[23] = 2;
  EXPECT_EQ(rig.stats.Chart.Values(), expected);
  std::vector<std::string> marks(24);
  marks[3] = "18";
  marks[9] = "00";
  marks[15] = "06";
  marks[21] = "12";
  EXPECT_EQ(rig.stats.Chart.Marks(), marks);
  // Values and marks arrive together as a single change, so opening the window draws the chart
  // once.
  EXPECT_EQ(redraws, 1);

  // Ticks that find the same day change nothing; a mail served shows within half a second.
  rig.loop.WaitUntil(rig.loop.Now() + Seconds(2));
  EXPECT_EQ(redraws, 1);
  rig.servedDay.counts[23] = 3;
  rig.loop.WaitUntil(rig.loop.Now() + Millis(501));
  EXPECT_EQ(rig.stats.Chart.Values()[23], 3);
  EXPECT_EQ(redraws, 2);

  rig.stats.Close();
  // Closing empties the chart, so a later Show starts from nothing rather than from an old day.
  EXPECT_TRUE(rig.stats.Chart.Values().empty());
}

}  // namespace
}  // namespace torvin
