#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "app/SettingsRun.h"
#include "core/app/ShutdownSettings.h"
#include "core/settings/ProfileFormat.h"
#include "support/RecordingStore.h"

namespace torvin {
namespace {

using testing::RecordingStore;
using testing::SettingsRun;

TEST(ShutdownSettings, AFirstShutdownCreatesTheFileWithEveryKeyInOrder) {
  MemorySettingsStore store;
  SettingsRun run(store);
  run.StartUp("Bot");
  run.main.mailsSent.Set(5);
  run.main.ListsSent = 2;
  WriteShutdownSettings(run.main, run.menu, run.ban, store);
  EXPECT_EQ(store.Bytes(), std::string("[Torvin]\r\n"
                                       "MAILS=5\r\n"
                                       "MAILS2=2\r\n"
                                       "ASCII=\x96\x95\xB4)\r\n"
                                       "HANDLE=Bot\r\n"
                                       "MAILMESSAGE=") +
                               kDefaultMailMessage +
                               "\r\n"
                               "LISTSIZE=250\r\n"
                               "DELETEMAIL=200\r\n"
                               "MAX BLOCKS=20\r\n"
                               "AOLRESTART=1000\r\n"
                               "NOTIFY=True\r\n"
                               "DUPLICATE=0\r\n"
                               "REMOVE=0\r\n"
                               "ERRORS=3\r\n"
                               "FINDSIZE=200\r\n");
}

TEST(ShutdownSettings, ADownloadPageComesAfterEveryOtherKeyAndOnlyWhenSet) {
  MemorySettingsStore store;
  SettingsRun run(store);
  run.StartUp("Bot");
  WriteShutdownSettings(run.main, run.menu, run.ban, store);
  const std::string without = store.Bytes();
  EXPECT_EQ(without.find("DOWNLOAD"), std::string::npos);

  run.main.DownloadPage = "http://torvin.example.org/get";
  WriteShutdownSettings(run.main, run.menu, run.ban, store);
  // The same file as without it, and the page at its end.
  EXPECT_EQ(store.Bytes(), without + "DOWNLOAD=http://torvin.example.org/get\r\n");
}

TEST(ShutdownSettings, ReadsTheTotalsBeforeWritingAnything) {
  RecordingStore store("[Torvin]\r\nMAILS=12\r\nMAILS2=1\r\n");
  SettingsRun run(store);
  run.StartUp();
  store.log.clear();
  WriteShutdownSettings(run.main, run.menu, run.ban, store);
  ASSERT_GE(store.log.size(), 3u);
  EXPECT_EQ(store.log[0], "R mails");
  EXPECT_EQ(store.log[1], "R mails2");
  EXPECT_EQ(store.log[2], "W MAILS=12");
}

struct TotalsCase {
  std::string storedMails;
  double runMails;
  std::string mailsAfter;
  std::string storedLists;
  int runLists;
  int listsAfter;
};

TEST(ShutdownSettings, FoldsTheRunIntoNumericTotals) {
  const std::vector<TotalsCase> cases = {
      {"12", 5, "17", "10", 3, 13},
      {"abc", 5, "5", "abc", 3, 3},
      {"", 5, "5", "", 3, 3},
      {"12", 0, "12", "10", 0, 10},
      {"1,000", 5, "1005", " 2,000 ", 1, 2001},
      {"12.5", 5, "17.5", "2.5", 0, 2},
      {"4000000000", 1, "4000000001", "30000", 5000, 32767},
      {"-3", 1, "-2", "-40000", 0, -32768},
  };
  for (const TotalsCase& c : cases) {
    std::string file = WriteProfileString("", "Torvin", "MAILS", c.storedMails);
    file = WriteProfileString(file, "Torvin", "MAILS2", c.storedLists);
    MemorySettingsStore store(file);
    SettingsRun run(store);
    run.StartUp();
    run.main.mailsSent.Set(c.runMails);
    run.main.ListsSent = static_cast<std::int16_t>(c.runLists);
    WriteShutdownSettings(run.main, run.menu, run.ban, store);
    EXPECT_EQ(ReadSetting(store, "Mails"), c.mailsAfter) << c.storedMails;
    EXPECT_EQ(run.main.TTMail.Caption(), c.mailsAfter) << c.storedMails;
    EXPECT_EQ(ReadSetting(store, "Mails2"), std::to_string(c.listsAfter)) << c.storedLists;
    EXPECT_EQ(run.main.ListsSent, c.listsAfter) << c.storedLists;
  }
}

TEST(ShutdownSettings, TheNextStartSeesWhatTheLastRunHad) {
  MemorySettingsStore store;
  {
    SettingsRun first(store);
    first.StartUp();
    first.main.Ascii = "\u00BB ";
    first.main.User.SetText("Bot");
    first.main.MMessage.SetText(std::string(400, 'm'));
    first.main.ListSize = 60;
    first.main.Finds = 120;
    first.main.blockLimit.Set(15);
    first.menu.EnableNotify.checked = false;
    first.ban.Check2().SetValue(1);
    first.ban.Combo1().SetText("7");
    WriteShutdownSettings(first.main, first.menu, first.ban, store);
  }
  SettingsRun next(store);
  next.StartUp("Other");
  EXPECT_EQ(next.main.Ascii, "\u00BB") << "blanks at the ends of a value do not survive the file";
  EXPECT_EQ(next.main.User.Text(), "Bot");
  EXPECT_EQ(next.main.MMessage.Text(), std::string(254, 'm')) << "a long message comes back cut";
  EXPECT_EQ(next.main.ListSize, 60);
  EXPECT_EQ(next.main.Finds, 120);
  EXPECT_EQ(next.main.BLSize.Text(), "15");
  EXPECT_FALSE(next.menu.EnableNotify.checked);
  EXPECT_EQ(next.ban.Check2().Value(), 1);
  EXPECT_EQ(next.ban.Check3().Value(), 0);
  EXPECT_EQ(next.ban.Combo1().Text(), "7");
}

TEST(ShutdownSettings, TakesTheBanKeysFromAClosedBanWindowByLoadingIt) {
  MemorySettingsStore store;
  SettingsRun run(store);
  run.StartUp();
  run.ban.Check3().SetValue(1);
  run.ban.Close();
  ASSERT_FALSE(run.ban.Loaded());
  WriteShutdownSettings(run.main, run.menu, run.ban, store);
  EXPECT_EQ(ReadSetting(store, "Remove"), "1");
}

TEST(ShutdownSettings, FailedWritesAreSilent) {
  MemorySettingsStore store("[Torvin]\r\nMAILS=12\r\n");
  SettingsRun run(store);
  run.StartUp();
  run.main.mailsSent.Set(5);
  store.failWrites = true;
  WriteShutdownSettings(run.main, run.menu, run.ban, store);
  EXPECT_EQ(store.Bytes(), "[Torvin]\r\nMAILS=12\r\n");
}

}  // namespace
}  // namespace torvin
