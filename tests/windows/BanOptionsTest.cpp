/*
 * Checks the ban options window against an in-memory settings file. Reaching a control, asking for
 * the rules or showing the window loads it from the store; closing writes the controls back and
 * unloads it, so the next use reads the file again. RecordingStore logs reads as "R key" and
 * writes as "W KEY=value", which lets the tests pin down when the file is touched and in what
 * order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/settings/ProfileFormat.h"
#include "core/settings/SettingsStore.h"
#include "core/windows/BanOptions.h"
#include "support/RecordingStore.h"

namespace torvin {
namespace {

using testing::RecordingStore;

TEST(BanOptions, ReachingAControlLoadsTheWindowFromTheFile) {
  // The stored 1 and 6 differ from the design-time 0 and 3, so the checks below can't pass on
  // defaults alone.
  RecordingStore store("[Torvin]\r\nDUPLICATE=1\r\nREMOVE=0\r\nERRORS=6\r\n");
  BanOptions ban(store);
  EXPECT_FALSE(ban.Loaded());
  EXPECT_TRUE(store.log.empty()) << "nothing is read before the window is used";

  EXPECT_EQ(ban.Check2().Value(), 1);
  EXPECT_TRUE(ban.Loaded());
  EXPECT_EQ(store.log, (std::vector<std::string>{"R duplicate", "R remove", "R errors"}));
  EXPECT_EQ(ban.Check3().Value(), 0);
  EXPECT_EQ(ban.Combo1().Text(), "6");
  EXPECT_EQ(store.log.size(), 3u) << "loaded once";
  EXPECT_FALSE(ban.Form().Visible());
  EXPECT_TRUE(ban.Form().topmost);
  EXPECT_TRUE(ban.Form().centred);
}

TEST(BanOptions, HasItsDesignTimeControls) {
  MemorySettingsStore store;
  BanOptions ban(store);
  EXPECT_EQ(ban.Check2().Caption(), "Ban for duplicate requesting");
  EXPECT_EQ(ban.Check3().Caption(), "Remove pending requests when banned");
  EXPECT_EQ(ban.Label1().Caption(), "Number of mistakes made before banning for the reasons above:");
  EXPECT_EQ(ban.Combo1().Items(), (std::vector<std::string>{"2", "3", "4", "5", "6", "7", "8", "9", "10"}));
  EXPECT_EQ(ban.Combo1().Text(), "3");
  EXPECT_EQ(ban.Check2().Value(), 0);
  EXPECT_EQ(ban.Check3().Value(), 0);
}

TEST(BanOptions, ClosingStoresTheOptionsAndReopeningShowsThem) {
  RecordingStore store;
  BanOptions ban(store);
  ban.Show();
  EXPECT_TRUE(ban.Form().Visible());
  ban.Check2().SetValue(1);
  ban.Combo1().SetText("5");
  // Show has just logged its three reads; dropping them leaves the writes of Close alone in the
  // log.
  store.log.clear();
  ban.Close();
  EXPECT_EQ(store.log, (std::vector<std::string>{"W DUPLICATE=1", "W REMOVE=0", "W ERRORS=5"}));
  EXPECT_FALSE(ban.Loaded());

  ban.Show();
  EXPECT_EQ(ban.Check2().Value(), 1);
  EXPECT_EQ(ban.Combo1().Text(), "5");
}

TEST(BanOptions, ClosingUnloadsSoTheNextUseReadsTheFileAgain) {
  MemorySettingsStore store;
  BanOptions ban(store);
  // Reaching the check box loads the window first. Without that, Close would find nothing loaded
  // and store nothing.
  ban.Check3().SetValue(1);
  ban.Close();
  EXPECT_EQ(ReadSetting(store, "Remove"), "1");
  // The file changes while the window is unloaded (edited by hand).
  WriteSetting(store, "Remove", "0");
  EXPECT_EQ(ban.Check3().Value(), 0);
}

// An unloaded window has no values of its own, so storing here would put defaults over whatever
// the file holds.
TEST(BanOptions, ClosingAWindowThatIsNotLoadedDoesNothing) {
  RecordingStore store;
  BanOptions ban(store);
  ban.Close();
  EXPECT_TRUE(store.log.empty());
  EXPECT_EQ(store.Bytes(), "");
}

// What a box shows after `stored` is applied to it, once starting clear and once starting ticked.
// Where the two results differ, the text left the box as it was.
struct StoredCase {
  std::string stored;
  int fromClear;
  int fromTicked;
};

TEST(BanOptions, OnlyZeroAndOneChangeACheckBox) {
  // A number is rounded first, with halves going to the even side: "0.5" becomes 0 and clears the
  // box, while "1.5" becomes 2, which is neither 0 nor 1 and so changes nothing. Text that is no
  // number, "True" and the empty string included, changes nothing either.
  const std::vector<StoredCase> cases = {
      {"0", 0, 0},   {"1", 1, 1}, {" 1 ", 1, 1}, {"0.4", 0, 0}, {"0.6", 1, 1}, {"0.5", 0, 0},
      {"1.5", 0, 1}, {"2", 0, 1}, {"-1", 0, 1},  {"", 0, 1},    {"abc", 0, 1}, {"True", 0, 1},
  };
  for (const StoredCase& c : cases) {
    CheckBox clear;
    ApplyCheckState(clear, c.stored);
    EXPECT_EQ(clear.Value(), c.fromClear) << c.stored;
    CheckBox ticked;
    ticked.SetValue(1);
    ApplyCheckState(ticked, c.stored);
    EXPECT_EQ(ticked.Value(), c.fromTicked) << c.stored;
  }
}

TEST(BanOptions, OnlyANumberBecomesTheNumberOfMistakes) {
  // "12" is accepted although the list ends at 10: the text has to be a number, not one of the
  // items. "4x" isn't read as 4 but leaves the design-time 3.
  for (const auto& [stored, text] : std::vector<std::pair<std::string, std::string>>{
           {"5", "5"}, {"12", "12"}, {"abc", "3"}, {"", "3"}, {"4x", "3"}}) {
    MemorySettingsStore store(WriteProfileString("", "Torvin", "ERRORS", stored));
    BanOptions ban(store);
    EXPECT_EQ(ban.Combo1().Text(), text) << stored;
  }
}

TEST(BanOptions, RulesAreTheControlsAsTheWarningsReadThem) {
  MemorySettingsStore store("[Torvin]\r\nDUPLICATE=1\r\nREMOVE=1\r\nERRORS=4\r\n");
  BanOptions ban(store);
  const BanRules rules = ban.Rules();
  EXPECT_TRUE(ban.Loaded());
  EXPECT_TRUE(rules.banForDuplicates);
  EXPECT_TRUE(rules.removePendingWhenBanned);
  EXPECT_EQ(rules.mistakes, "4");
  // The rules follow the controls at once, before anything is stored; `mistakes` stays text, as in
  // the combo box.
  ban.Check2().SetValue(0);
  EXPECT_FALSE(ban.Rules().banForDuplicates);
}

}  // namespace
}  // namespace torvin
