// The Statistics window's chart of the mails served in each hour of the last day, as the headless
// transcript gives it: what the running server serves, hour by hour of virtual time, and what
// served.csv held when the program started. The client's clock starts at 2000-08-09T12:00:00.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/ScenarioHarness.h"

namespace torvin::testing {
namespace {

// The chart's 24 values in the final state, oldest hour first, the running hour last.
std::vector<int> ChartOf(const ScenarioRun& run) {
  std::vector<int> values;
  for (const JsonValue& value : run.State()["windows"]["Stats"]["controls"]["Chart"].items) {
    values.push_back(static_cast<int>(value.number));
  }
  return values;
}

// A day of hours with `counts` at the hours given, counted back from the running hour (0).
std::vector<int> Day(std::initializer_list<std::pair<int, int>> hoursBackAndCounts) {
  std::vector<int> day(24, 0);
  for (const auto& [back, count] : hoursBackAndCounts) day[static_cast<std::size_t>(23 - back)] = count;
  return day;
}

std::string ServedCsvBeside(const std::string& settingsPath, const std::string& name = "served.csv") {
  return (std::filesystem::path(settingsPath).parent_path() / name).string();
}

void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Mail 1 in the first hour; mails 2 and 3 an hour later, 3 to a requester who cannot receive it
// (a dead mail went out, and counts); a catalogue list between them, which does not.
constexpr const char* kServedAcrossTwoHours =
    "0 click Refresher\n"
    "90 click Start\n"
    "100 chat bob: /TorvinSrv send 1\n"
    "130 chat amy: /TorvinSrv send list\n"
    "3700 undeliverable GoneGuy\n"
    "3700 chat bob: /TorvinSrv send 2\n"
    "3710 chat GoneGuy: /TorvinSrv send 3\n";

TEST(StatisticsChart, CountsEachHoursMailsAsTheyAreServed) {
  // Opened after the first hour's mail, the window follows the next hour's within its refresh.
  const ScenarioRun run = RunScript(
      "0 click Refresher\n"
      "90 click Start\n"
      "100 chat bob: /TorvinSrv send 1\n"
      "400 menu Text34\n"
      "3700 undeliverable GoneGuy\n"
      "3700 chat bob: /TorvinSrv send 2\n"
      "3710 chat GoneGuy: /TorvinSrv send 3\n"
      "3800 end\n",
      Subjects(12));
  ASSERT_EQ(run.parseError, "");
  ASSERT_EQ(run.outcome.exitCode, 0) << run.outcome.message;
  EXPECT_EQ(ChartOf(run), Day({{1, 1}, {0, 2}}));
  EXPECT_EQ(run.State()["windows"]["Stats"]["controls"]["Label4"].text, "total mails you have sent now \u00B7 [3]");
}

TEST(StatisticsChart, KeepsTheDayAcrossARestartFromServedCsv) {
  TemporaryFile settings("TS.INI");
  const ScenarioRun first = RunScript(std::string(kServedAcrossTwoHours) + "3800 end\n", Subjects(12), settings.Path());
  ASSERT_EQ(first.outcome.exitCode, 0) << first.outcome.message;
  // The next run, on the same day, serves one more mail in the second hour.
  const ScenarioRun second = RunScript(
      "0 click Refresher\n"
      "90 click Start\n"
      "3700 chat amy: /TorvinSrv send 4\n"
      "3750 menu Text34\n"
      "3760 end\n",
      Subjects(12), settings.Path());
  ASSERT_EQ(second.outcome.exitCode, 0) << second.outcome.message;
  EXPECT_EQ(ChartOf(second), Day({{1, 1}, {0, 3}}));
}

TEST(StatisticsChart, ReadsTheLastDayOfServedCsvAtStart) {
  TemporaryFile settings("TS.INI");
  const std::string header = "time,kind,requesters,item,outcome,subject\r\n";
  // The full file before the current one holds the oldest hours.
  WriteFile(ServedCsvBeside(settings.Path(), "served-1.csv"),
            header +
                "2000-08-08T10:00:00,mail,bob,1,sent,Mail Number 1\r\n"
                "2000-08-08T14:10:00,mail,bob,1,sent,Mail Number 1\r\n");
  WriteFile(ServedCsvBeside(settings.Path()),
            header +
                // A day and more before the running hour: left out.
                "2000-08-08T12:59:59,mail,bob,1,sent,Mail Number 1\r\n"
                // The first hour of the day shown.
                "2000-08-08T13:00:00,mail,bob,1,sent,Mail Number 1\r\n"
                "2000-08-08T23:30:00,mail,GoneGuy,2,dead,Mail Number 2\r\n"
                // Just after midnight, twice.
                "2000-08-09T00:10:00,mail,bob,3,sent,Mail Number 3\r\n"
                "2000-08-09T00:59:59,mail,amy,3,sent,Mail Number 3\r\n"
                // Lists, finds and mails that did not go out are not mails served.
                "2000-08-09T05:00:00,list,amy,1-2,sent,\r\n"
                "2000-08-09T05:00:00,find,amy,diner,sent,Mail Number 4\r\n"
                "2000-08-09T05:00:00,mail,amy,4,dropped,\r\n"
                "2000-08-09T05:00:00,mail,amy,4,refused,Mail Number 4\r\n"
                "2000-08-09T05:00:00,mail,amy,4,unknown,Mail Number 4\r\n"
                // Quoted fields with commas, quotes and a line break in them.
                "2000-08-09T06:00:00,mail,\"bob, amy\",5,sent,\"The \"\"Diner\"\", Part 1\r\nand 2\"\r\n"
                "2000-08-09T11:59:59,mail,bob,6,sent,Mail Number 6\r\n"
                "not a time,mail,bob,6,sent,Mail Number 6\r\n"
                // A line a power cut tore before its end: not read as a mail served.
                "2000-08-09T12:00:00,mail,bob,7,sent,Mail Num");
  const ScenarioRun run = RunScript("5 menu Text34\n6 end\n", Subjects(12), settings.Path());
  ASSERT_EQ(run.outcome.exitCode, 0) << run.outcome.message;
  EXPECT_EQ(ChartOf(run), Day({{23, 1}, {22, 1}, {13, 1}, {12, 2}, {6, 1}, {1, 1}}));
}

TEST(StatisticsChart, OpensAgainWithTheWholeDayAndHasNothingToActOn) {
  const ScenarioRun closed = RunScript(std::string(kServedAcrossTwoHours) +
                                           "3750 menu Text34\n"
                                           "3751 in Stats close\n"
                                           "3752 menu Text34\n"
                                           "3753 end\n",
                                       Subjects(12));
  ASSERT_EQ(closed.outcome.exitCode, 0) << closed.outcome.message;
  EXPECT_EQ(ChartOf(closed), Day({{1, 1}, {0, 2}}));
  EXPECT_EQ(ParseScript("5 in Stats Chart click\n").error,
            "line 1: Stats has no control \"Chart\" to act on (its controls are Reset, Brag, Reset1, Brag1)");
}

}  // namespace
}  // namespace torvin::testing
