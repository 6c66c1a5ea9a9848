#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/SettingsRun.h"
#include "core/settings/ProfileFormat.h"
#include "support/RecordingStore.h"

namespace torvin {
namespace {

using testing::RecordingStore;
using testing::SettingsRun;

TEST(StartupSettings, FirstStartWithoutAFileKeepsEveryDefault) {
  RecordingStore store;
  SettingsRun run(store);
  run.main.blockLimit.Set(0);
  run.main.restartAfter.Set(0);
  run.main.Speed = 1;
  run.StartUp();

  EXPECT_EQ(run.Settings(),
            (std::vector<std::string>{
                "Ascii \u2013\u2022\u00B4)", "User ScreenName", std::string("MMessage ") + kDefaultMailMessage,
                "ListSize 250", "Finds 200", "DeleteTime 200", "BLSize 20", "RestartTime 1000", "Notify 1", "Check2 0",
                "Check3 0", "Combo1 3", "Ascii []", "Handle []", "AOL Restart [1000]", "Delete Sent [200]",
                "Mails Per List [250]", "Max Block [20]", "Max Results [200]"}));
  EXPECT_EQ(run.main.Speed, 0);
  EXPECT_EQ(store.Bytes(), "") << "start-up writes nothing";
}

TEST(StartupSettings, ReadsTheKeysInOrderAndLoadsTheBanWindowHidden) {
  RecordingStore store;
  SettingsRun run(store);
  run.StartUp();
  // The ban options window loads when its first control is reached and reads its own keys.
  EXPECT_EQ(store.log,
            (std::vector<std::string>{"R duplicate", "R duplicate", "R remove", "R errors", "R remove", "R errors",
                                      "R ascii", "R handle", "R mailmessage", "R listsize", "R deletemail",
                                      "R max blocks", "R aolrestart", "R notify", "R findsize", "R download"}));
  ASSERT_TRUE(run.ban.Loaded());
  EXPECT_FALSE(run.ban.Form().Visible());
  EXPECT_TRUE(run.ban.Form().topmost);
  EXPECT_TRUE(run.ban.Form().centred);
}

TEST(StartupSettings, AFileEditedByHandGivesTheSameSettingsAsOneTheProgramWrote) {
  MemorySettingsStore written(
      "[Torvin]\r\nMAILS=12\r\nMAILS2=3\r\nASCII=\xAB\xBB\r\nHANDLE=Bot\r\nMAILMESSAGE=Enjoy\r\nLISTSIZE=100\r\n"
      "DELETEMAIL=50\r\nMAX BLOCKS=5\r\nAOLRESTART=0\r\nNOTIFY=False\r\nDUPLICATE=1\r\nREMOVE=1\r\nERRORS=4\r\n"
      "FINDSIZE=120\r\n");
  MemorySettingsStore byHand(
      "; my server\n"
      "[ torvin ]\n"
      "findsize = 120\n"
      "Errors='4'\r"
      "remove=1\r"
      "  Duplicate  =  1  \r\n"
      "notify=False\n"
      "AolRestart=0\n"
      "max blocks = \"5\"\n"
      "DeleteMail=50\n"
      "listSize=100\n"
      "mailMessage=Enjoy\n"
      "handle = Bot\n"
      "ascii=\"\xAB\xBB\"\n");
  SettingsRun fromProgram(written);
  SettingsRun fromHand(byHand);
  fromProgram.StartUp();
  fromHand.StartUp();
  EXPECT_EQ(fromHand.Settings(), fromProgram.Settings());
  EXPECT_EQ(
      fromProgram.Settings(),
      (std::vector<std::string>{"Ascii \u00AB\u00BB", "User Bot", "MMessage Enjoy", "ListSize 100", "Finds 120",
                                "DeleteTime 50", "BLSize 5", "RestartTime 0", "Notify 0", "Check2 1", "Check3 1",
                                "Combo1 4", "Ascii [\u00AB\u00BB]", "Handle [Bot]", "AOL Restart [0]",
                                "Delete Sent [50]", "Mails Per List [100]", "Max Block [5]", "Max Results [120]"}));
}

TEST(StartupSettings, OnlyTheExactTextFalseUnticksNotify) {
  for (const auto& [stored, ticked] : std::vector<std::pair<std::string, bool>>{
           {"False", false}, {"false", true}, {"FALSE", true}, {"True", true}, {"0", true}, {"", true}}) {
    MemorySettingsStore store(stored.empty() ? "" : "[Torvin]\r\nNOTIFY=" + stored + "\r\n");
    SettingsRun run(store);
    run.StartUp();
    EXPECT_EQ(run.menu.EnableNotify.checked, ticked) << stored;
  }
}

struct WholeCase {
  std::string stored;
  bool taken;
  int value;
};

TEST(StartupSettings, ListSizeAndFindSizeTakeNumbersUpToTheMenusTopMadeWhole) {
  const std::vector<WholeCase> cases = {
      {"", false, 0},      {"100", true, 100}, {"60.5", true, 60},  {"62.5", true, 62}, {"63.5", true, 64},
      {"250", true, 250},  {"2", true, 2},     {"1,000", false, 0}, {"abc", false, 0},  {"40000", false, 0},
      {"32767", false, 0}, {"251", false, 0},  {"-5", false, 0},    {"0", false, 0},    {"1e2", false, 0},
  };
  for (const WholeCase& c : cases) {
    std::string file = WriteProfileString("", "Torvin", "LISTSIZE", c.stored);
    file = WriteProfileString(file, "Torvin", "FINDSIZE", c.stored);
    MemorySettingsStore store(file);
    SettingsRun run(store);
    run.StartUp();
    // A value taken shows in the caption as it was stored, as the menu shows an answer.
    EXPECT_EQ(run.main.ListSize, c.taken ? c.value : 250) << c.stored;
    EXPECT_EQ(run.menu.MailsPerListItem.caption, "Mails Per List [" + (c.taken ? c.stored : "250") + "]") << c.stored;
    EXPECT_EQ(run.main.Finds, c.taken ? c.value : 200) << c.stored;
    EXPECT_EQ(run.menu.MaxResultsItem.caption, "Max Results [" + (c.taken ? c.stored : "200") + "]") << c.stored;
    // Each value left out is named in the log, once per key.
    EXPECT_EQ(run.log.lines.size(), !c.taken && !c.stored.empty() ? 2u : 0u) << c.stored;
  }
}

struct NumberCase {
  std::string key;
  std::string stored;
  const char* held;  // the value the server works with; nullptr when the default stays
};

// A clean-up interval of 0 (or one that is no number at all) cleaned up the sent mail on every
// tick, and nothing was served. A fraction is made whole, halves to the even neighbour: stored as
// 2.5 the clean-up count was never equalled, and the sent mail was never cleaned. A block limit of
// 0 (ranges of one mail only) was refused, and the limit stayed 20.
TEST(StartupSettings, AStoredCountIsMadeWholeAndOneOutOfItsRangeKeepsTheDefault) {
  const std::vector<NumberCase> cases = {
      {"DeleteMail", "abc", nullptr}, {"DeleteMail", "0", nullptr},   {"DeleteMail", "-0", nullptr},
      {"DeleteMail", "1e2", nullptr}, {"DeleteMail", "501", nullptr}, {"DeleteMail", "2", "2"},
      {"DeleteMail", "500", "500"},   {"DeleteMail", "60.5", "60"},   {"DeleteMail", "2.5", "2"},
      {"DeleteMail", "1.5", "2"},     {"DeleteMail", "007", "7"},     {"Max Blocks", "0", "0"},
      {"Max Blocks", "0.4", "0"},     {"Max Blocks", "-1", nullptr},  {"Max Blocks", "101", nullptr},
      {"Max Blocks", "5", "5"},       {"Max Blocks", "7.5", "8"},     {"AOLRestart", "0", "0"},
      {"AOLRestart", "2.5", "2"},     {"AOLRestart", "-1", nullptr},  {"AOLRestart", "2001", nullptr},
      {"AOLRestart", "x", nullptr},
  };
  for (const NumberCase& c : cases) {
    MemorySettingsStore store(WriteProfileString("", "Torvin", c.key, c.stored));
    SettingsRun run(store);
    run.StartUp();
    const std::string deleteTime = run.main.DeleteTime.Text();
    const std::string block = run.main.BLSize.Text();
    const std::string restart = run.main.RestartTime.Text();
    const std::string& value = c.key == "DeleteMail" ? deleteTime : c.key == "Max Blocks" ? block : restart;
    const std::string fallback = c.key == "DeleteMail" ? "200" : c.key == "Max Blocks" ? "20" : "1000";
    EXPECT_EQ(value, c.held ? c.held : fallback) << c.key << "=" << c.stored;
    // A value taken shows in the caption as it was stored, as the menu shows an answer.
    const MenuItem& item = c.key == "DeleteMail"   ? run.menu.DeleteSentItem
                           : c.key == "Max Blocks" ? run.menu.MaxBlockItem
                                                   : run.menu.AolRestartItem;
    const std::string shown = item.caption.substr(item.caption.find('[') + 1);
    EXPECT_EQ(shown, (c.held ? c.stored : fallback) + "]") << c.key << "=" << c.stored;
    ASSERT_EQ(run.log.lines.size(), c.held ? 0u : 1u) << c.key << "=" << c.stored;
    if (!c.held) {
      EXPECT_EQ(run.log.lines[0].rfind("The setting " + c.key + "=\"" + c.stored + "\" is not a number from ", 0), 0u)
          << run.log.lines[0];
    }
  }
}

struct BanCase {
  std::string duplicate, remove, errors;
  int check2, check3;
  std::string combo1;
};

TEST(StartupSettings, BanKeysGoToTheBanWindow) {
  const std::vector<BanCase> cases = {
      {"1", "0", "5", 1, 0, "5"},    {"0", "1", "10", 0, 1, "10"},    {"", "", "", 0, 0, "3"},
      {"2", "-1", "abc", 0, 0, "3"}, {"True", "yes", "7", 0, 0, "7"}, {"0.6", "1.4", "6", 1, 1, "6"},
  };
  for (const BanCase& c : cases) {
    std::string file;
    file = WriteProfileString(file, "Torvin", "DUPLICATE", c.duplicate);
    file = WriteProfileString(file, "Torvin", "REMOVE", c.remove);
    file = WriteProfileString(file, "Torvin", "ERRORS", c.errors);
    MemorySettingsStore store(file);
    SettingsRun run(store);
    run.StartUp();
    EXPECT_EQ(run.ban.Check2().Value(), c.check2) << c.duplicate;
    EXPECT_EQ(run.ban.Check3().Value(), c.check3) << c.remove;
    EXPECT_EQ(run.ban.Combo1().Text(), c.combo1) << c.errors;
  }
}

TEST(StartupSettings, AStoredHandleWinsOverTheSignedOnName) {
  MemorySettingsStore store("[Torvin]\r\nHANDLE=Server Bot\r\n");
  SettingsRun run(store);
  run.StartUp("SomeoneElse");
  EXPECT_EQ(run.main.User.Text(), "Server Bot");
  EXPECT_EQ(run.menu.HandleItem.caption, "Handle [Server Bot]");
}

}  // namespace
}  // namespace torvin
