#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/app/LogFile.h"
#include "support/MemoryDurableFiles.h"
#include "support/RecordedFileTrouble.h"

namespace torvin {
namespace {

using Told = std::vector<std::pair<KeptFile, std::string>>;

LogFile At2000(MemoryDurableFiles& files, const std::string& path = "torvin.log") {
  return LogFile(files, path, [] { return std::string("2000-08-09T14:03:07"); });
}

TEST(LogFile, EachLineIsDatedAndWholeAsNotepadReadsIt) {
  MemoryDurableFiles files;
  LogFile log = At2000(files, "C:\\Windows\\torvin.log");
  log.Write("Timed out waiting for AOL to answer");
  // The server's own texts carry a middle dot and a bullet; Windows-1252 has both.
  log.Write("Torvin' Server \u00B7 [Loaded] \u2022 v2.5");
  // A caption of two lines stays one entry of the log.
  log.Write("window \"Lounge\r\nbob: hi\"");
  EXPECT_EQ(files.files["C:\\Windows\\torvin.log"],
            "2000-08-09T14:03:07 Timed out waiting for AOL to answer\r\n"
            "2000-08-09T14:03:07 Torvin' Server \xB7 [Loaded] \x95 v2.5\r\n"
            "2000-08-09T14:03:07 window \"Lounge  bob: hi\"\r\n");
  EXPECT_EQ(files.appends, 3) << "each line is on the disk as it is written";
}

TEST(LogFile, AFullFileBecomesTheOneOldFileKept) {
  MemoryDurableFiles files;
  LogFile log = At2000(files, "/cfg/torvin.log");
  const std::string line(300, 'x');
  std::string firstOld;
  for (int round = 0; round < 2; ++round) {
    while (files.files["/cfg/torvin-1.log"] == firstOld) {
      log.Write(line + std::to_string(round));
      ASSERT_LE(files.Size("/cfg/torvin.log"), LogFile::kRollOverBytes);
    }
    firstOld = files.files["/cfg/torvin-1.log"];
    EXPECT_GT(firstOld.size(), LogFile::kRollOverBytes - 400);
    EXPECT_NE(firstOld.find(line + std::to_string(round)), std::string::npos);
  }
  EXPECT_EQ(files.files.size(), 2u) << "no older file than torvin-1.log";
}

TEST(LogFile, AFileThatCannotBeWrittenIsToldOnceAndTheLinesGoOn) {
  MemoryDurableFiles files;
  files.failWrites = true;
  LogFile log = At2000(files);
  log.Write("before the window was there");
  RecordedFileTrouble trouble;
  log.TellTroubleTo(trouble);
  EXPECT_EQ(trouble.told, (Told{{KeptFile::LogFile, "torvin.log"}})) << "a failure before is told at once";
  log.Write("refused again");
  EXPECT_EQ(trouble.told.size(), 1u);
  // The disk takes lines again (the operator freed it): they are written.
  files.failWrites = false;
  log.Write("taken");
  EXPECT_EQ(files.files["torvin.log"], "2000-08-09T14:03:07 taken\r\n");
}

TEST(LogFile, LivesBesideTheSettingsFile) {
  EXPECT_EQ(LogFilePathFor("C:\\Windows\\TS.INI"), "C:\\Windows\\torvin.log");
  EXPECT_EQ(LogFilePathFor("C:\\Documents and Settings\\op\\Application Data\\Torvin\\TS.INI"),
            "C:\\Documents and Settings\\op\\Application Data\\Torvin\\torvin.log");
  EXPECT_EQ(LogFilePathFor("/home/op/.config/torvin/TS.INI"), "/home/op/.config/torvin/torvin.log");
  EXPECT_EQ(LogFilePathFor("TS.INI"), "torvin.log");
}

}  // namespace
}  // namespace torvin
