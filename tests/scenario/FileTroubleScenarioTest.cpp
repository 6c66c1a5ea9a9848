// Files the program cannot keep, as the operator meets them: the window tells each once, and the
// server goes on serving.

#include <gtest/gtest.h>

#include "core/app/FileTroubleBox.h"
#include "support/MemoryDurableFiles.h"
#include "support/ScenarioHarness.h"

namespace torvin::testing {
namespace {

// The boxes of the run that tell of a file that cannot be written, by their text.
std::vector<std::string> TroubleBoxes(const ScenarioRun& run) {
  std::vector<std::string> texts;
  for (const JsonValue& box : run.Of("box")) {
    if (box["text"].text.find("Cannot Be Written") != std::string::npos ||
        box["text"].text.find("Could Not Be Written") != std::string::npos) {
      EXPECT_EQ(box["title"].text, "ERROR");
      EXPECT_FALSE(box["topmost"].boolean) << "shown with the main window off the top";
      texts.push_back(box["text"].text);
    }
  }
  return texts;
}

// A journal that could not be written said so only in the log, while the window read "Status: Idle".
TEST(FileTrouble, ADiskThatRefusesTheRunsRecordsIsToldOnceAndServingGoesOn) {
  MemoryDurableFiles refusing;
  refusing.failWrites = true;
  ProgramSetup setup;
  setup.subjects = SmallMails();
  setup.runRecords = &refusing;
  const ScenarioRun run = RunScriptOn(
      "0 click Refresher\n90 click Start\n"
      "120 chat bob: /TorvinSrv send 2\n"
      "200 chat amy: /TorvinSrv send 3\n",
      setup);
  EXPECT_EQ(run.outcome.exitCode, 0) << run.outcome.message;
  const std::vector<std::string> boxes = TroubleBoxes(run);
  ASSERT_EQ(boxes.size(), 2u) << ::testing::PrintToString(boxes);
  EXPECT_EQ(boxes[0].rfind("The Journal ", 0), 0u) << boxes[0];
  EXPECT_EQ(boxes[1].rfind("The Log Of Served Requests ", 0), 0u) << boxes[1];
  std::vector<std::vector<std::string>> to;
  for (const DeliveredMail& mail : run.Delivered()) {
    if (mail.to != std::vector<std::string>{"TorvinSrv"}) to.push_back(mail.to);
  }
  EXPECT_EQ(to, (std::vector<std::vector<std::string>>{{"bob"}, {"amy"}})) << "both requests are served";
}

// A settings folder that could not be written lost a changed setting at Exit without a word: the
// window was already hidden when the status line said so.
TEST(FileTrouble, ASettingChangedAndLostAtExitIsToldBeforeTheProgramEnds) {
  const ScenarioRun run =
      RunScript("1 menu Text53\n1 answer 120\n10 menu Text40\n", {}, "/nonexistent-torvin-folder/TS.INI");
  EXPECT_EQ(run.outcome.exitCode, 0) << run.outcome.message;
  const std::vector<std::string> boxes = TroubleBoxes(run);
  ASSERT_FALSE(boxes.empty());
  EXPECT_EQ(boxes.back(), FileTroubleText(KeptFile::Settings, {}));
  int settingsBoxes = 0;
  for (const std::string& text : boxes) settingsBoxes += text == FileTroubleText(KeptFile::Settings, {});
  EXPECT_EQ(settingsBoxes, 1);
  double boxAt = -1;
  for (const JsonValue& box : run.Of("box")) {
    if (box["text"].text == FileTroubleText(KeptFile::Settings, {})) boxAt = box["t"].number;
  }
  EXPECT_GE(boxAt, 10);
  EXPECT_LE(boxAt, run.State()["t"].number);
}

}  // namespace
}  // namespace torvin::testing
