// The mailing report on Windows states the system's short date, as on the simulated client.

#include <gtest/gtest.h>

#include <filesystem>

#include "core/tools/SystemDate.h"
#include "win32/server/RealClientProgram.h"

namespace torvin {
namespace {

// Answers at once, boxes with Ok and prompts with empty text, so the test cannot stop to wait for
// an operator.
class NoDialogs final : public Dialogs {
 public:
  BoxAnswer MessageBox(const std::string&, const std::string&, BoxButtons) override { return BoxAnswer::Ok; }
  std::string Prompt(const std::string&, const std::string&, const std::string&) override { return {}; }
};

TEST(MailingReportOnWindows, TheBodyStatesTheSystemsShortDate) {
  std::unique_ptr<Clock> clock = MakeRealClock();
  EventLoop loop(*clock);
  NoDialogs dialogs;
  NullLog log;
  // A settings path of the test's own in the temporary folder keeps it off the operator's
  // settings.
  const std::string settings = (std::filesystem::temp_directory_path() / "torvin-report-date.ini").string();
  RealClientProgram program(loop, dialogs, log, settings, Timeouts{}, 1);
  const std::string today = SystemShortDate();
  ASSERT_FALSE(today.empty());
  // The report parts its lines with a lone carriage return, and a fresh program has served nobody,
  // hence the 0.
  EXPECT_EQ(program.server().tools().report.Body(), "Date: " + today + "\rTotal Served: 0");
}

}  // namespace
}  // namespace torvin
