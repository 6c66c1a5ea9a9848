#include <gtest/gtest.h>

#include <string>

#include "core/app/ServedLog.h"
#include "core/winsys/Log.h"
#include "support/MemoryDurableFiles.h"
#include "support/RecordedFileTrouble.h"

namespace torvin {
namespace {

TEST(ServedLog, FieldsOpenInASpreadsheetAsTheyWereTyped) {
  struct Case {
    std::string text;
    std::string field;
  };
  const Case cases[] = {
      {"Midnight Diner", "Midnight Diner"},
      {"rain, storm", "\"rain, storm\""},
      {"the \"best\" one", "\"the \"\"best\"\" one\""},
      {"two\r\nlines", "\"two\r\nlines\""},
      {"", ""},
      // A chatter's text never becomes a formula.
      {"=HYPERLINK(\"x\")", "\"'=HYPERLINK(\"\"x\"\")\""},
      {"+1", "'+1"},
      {"-5", "'-5"},
      {"@SUM(A1)", "'@SUM(A1)"},
      {"\tcmd", "'\tcmd"},
      {"a=b", "a=b"},
  };
  for (const Case& c : cases) EXPECT_EQ(CsvField(c.text), c.field) << c.text;
}

TEST(ServedLog, EachEndedRequestIsOneLineUnderTheHeader) {
  MemoryDurableFiles files;
  MemoryLog log;
  ServedLog served(
      files, "/cfg/served.csv", [] { return std::string("2000-08-09T14:03:07"); }, log);
  served.Add({RequestKind::Mail, "bob, Zed Fox", "2", ServedOutcome::Sent, "Midnight Diner MIDI Tune"});
  served.Add({RequestKind::Find, "amy", "rain, \"storm\"", ServedOutcome::Refused,
              "Torvin' Server v2.5 \u2022 Vyre - Find rain"});
  served.Add({RequestKind::List, "cat, dan", "1-3", ServedOutcome::Dead, ""});
  served.Add({RequestKind::Mail, "eve", "40", ServedOutcome::Dropped, ""});
  EXPECT_EQ(files.files["/cfg/served.csv"],
            "time,kind,requesters,item,outcome,subject\r\n"
            "2000-08-09T14:03:07,mail,\"bob, Zed Fox\",2,sent,Midnight Diner MIDI Tune\r\n"
            "2000-08-09T14:03:07,find,amy,\"rain, \"\"storm\"\"\",refused,Torvin' Server v2.5 \x95 Vyre - Find rain\r\n"
            "2000-08-09T14:03:07,list,\"cat, dan\",1-3,dead,\r\n"
            "2000-08-09T14:03:07,mail,eve,40,dropped,\r\n");
  EXPECT_TRUE(log.lines.empty());
}

TEST(ServedLog, AFullLogRollsOverToTheOneBefore) {
  MemoryDurableFiles files;
  MemoryLog log;
  ServedLog served(
      files, "served.csv", [] { return std::string("2000-08-09T00:00:00"); }, log);
  const ServedRequest request{RequestKind::Mail, "bob", "5", ServedOutcome::Sent, std::string(200, 's')};
  int lines = 0;
  while (!files.files.count("served-1.csv")) {
    served.Add(request);
    ++lines;
    ASSERT_LE(files.Size("served.csv"), ServedLog::kRollOverBytes);
  }
  EXPECT_EQ(files.files["served.csv"].rfind(ServedLog::kHeader, 0), 0u) << "the new file starts with the header";
  EXPECT_EQ(files.files["served-1.csv"].rfind(ServedLog::kHeader, 0), 0u);
  EXPECT_GT(lines, 4000) << "a megabyte holds some thousands of lines";
}

TEST(ServedLog, AFileThatCannotBeWrittenIsLoggedAndToldOnce) {
  MemoryDurableFiles files;
  files.failWrites = true;
  MemoryLog log;
  RecordedFileTrouble trouble;
  ServedLog served(files, "served.csv", {}, log, trouble);
  served.Add({});
  served.Add({});
  EXPECT_EQ(log.lines.size(), 1u);
  using Told = std::vector<std::pair<KeptFile, std::string>>;
  EXPECT_EQ(trouble.told, (Told{{KeptFile::ServedLog, "served.csv"}}));
}

TEST(ServedLog, LivesBesideTheSettingsFile) {
  EXPECT_EQ(ServedLogPathFor("C:\\Windows\\TS.INI"), "C:\\Windows\\served.csv");
  EXPECT_EQ(ServedLogPathFor("/home/op/.config/torvin/TS.INI"), "/home/op/.config/torvin/served.csv");
  EXPECT_EQ(ServedLogPathFor("TS.INI"), "served.csv");
}

}  // namespace
}  // namespace torvin
