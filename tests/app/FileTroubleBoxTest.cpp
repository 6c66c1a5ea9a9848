#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/app/FileTroubleBox.h"
#include "core/control/MainState.h"
#include "support/TimeRig.h"

namespace torvin {
namespace {

// Keeps every box shown and whether the main window was on top meanwhile.
class WatchingDialogs final : public Dialogs {
 public:
  explicit WatchingDialogs(const FormModel& main) : main_(main) {}
  BoxAnswer MessageBox(const std::string& title, const std::string& text, BoxButtons) override {
    shown.push_back(title + ": " + text);
    topmostWhileShown.push_back(main_.topmost);
    return BoxAnswer::Ok;
  }
  std::string Prompt(const std::string&, const std::string&, const std::string&) override { return {}; }

  std::vector<std::string> shown;
  std::vector<bool> topmostWhileShown;

 private:
  const FormModel& main_;
};

// The main window's state on the ground rung's loop, the main window on top.
struct TroubleRig : testing::TimeRig {
  TroubleRig() { main.form.topmost = true; }
  MainState main{loop};
  WatchingDialogs dialogs{main.form};
  FileTroubleBox box{main.form, dialogs, loop};
};

TEST(FileTroubleBox, AFileMetInAStepIsToldOnceTheStepHasGivenWay) {
  TroubleRig rig;
  rig.box.CannotWrite(KeptFile::Journal, "C:\\Windows\\TS.JNL");
  EXPECT_TRUE(rig.dialogs.shown.empty()) << "the step that met it goes on first";
  rig.loop.PumpEvents();
  ASSERT_EQ(rig.dialogs.shown,
            std::vector<std::string>{"ERROR: " + FileTroubleText(KeptFile::Journal, "C:\\Windows\\TS.JNL")});
  EXPECT_EQ(rig.dialogs.topmostWhileShown, std::vector<bool>{false});
  EXPECT_TRUE(rig.main.form.topmost) << "the main window is back on top";
  // The same file refused again is not told again; another file is.
  rig.box.CannotWrite(KeptFile::Journal, "C:\\Windows\\TS.JNL");
  rig.box.CannotWrite(KeptFile::LogFile, "C:\\Windows\\torvin.log");
  rig.loop.PumpEvents();
  EXPECT_EQ(rig.dialogs.shown.size(), 2u);
}

TEST(FileTroubleBox, TheSettingsFileWrittenAsTheProgramEndsIsToldAtOnce) {
  TroubleRig rig;
  rig.box.CannotWrite(KeptFile::Settings, {});
  EXPECT_EQ(rig.dialogs.shown, std::vector<std::string>{"ERROR: " + FileTroubleText(KeptFile::Settings, {})});
}

TEST(FileTroubleBox, EachTextNamesTheFileAndWhatIsLost) {
  struct Case {
    KeptFile file;
    std::string path;
    std::string text;
  };
  const Case cases[] = {
      {KeptFile::Settings, {}, "The Settings File Could Not Be Written: The Settings Changed In This Run Are Lost. "},
      {KeptFile::Journal, "C:\\Windows\\TS.JNL",
       "The Journal C:\\Windows\\TS.JNL Cannot Be Written: Pending Requests Will Not Survive A Crash. The Server Goes "
       "On. "},
      {KeptFile::ServedLog, "C:\\Windows\\served.csv",
       "The Log Of Served Requests C:\\Windows\\served.csv Cannot Be Written. The Server Goes On. "},
      {KeptFile::LogFile, "C:\\Windows\\torvin.log",
       "The Log File C:\\Windows\\torvin.log Cannot Be Written. The Server Goes On. "},
  };
  for (const Case& c : cases) EXPECT_EQ(FileTroubleText(c.file, c.path), c.text);
}

}  // namespace
}  // namespace torvin
