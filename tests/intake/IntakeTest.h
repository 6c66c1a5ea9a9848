#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/control/MainState.h"
#include "core/forms/MenuForm.h"
#include "core/intake/ChatIntake.h"
#include "core/winsys/Log.h"
#include "support/RecordedServing.h"
#include "support/TimeRig.h"

namespace torvin {

// The main window with the handle "Srv", a catalogue of ten mails, finds enabled, a block limit
// of 10, and banning off; the intake reads the ban options from `rules`. No windows: the main
// window's state on the ground rung's loop (support/TimeRig.h).
class IntakeTest : public ::testing::Test, protected testing::TimeRig {
 protected:
  IntakeTest() {
    main.User.SetText("Srv");
    SetCatalogue(10);
    main.blockLimit.Set(10);
    menu.EnableMaxBlocks.checked = true;
    menu.EnableFinds.checked = true;
  }

  void SetCatalogue(int mails) {
    main.List5.Clear();
    for (int i = 0; i < mails; ++i) main.List5.Add("Mail subject " + std::to_string(i));
  }

  static std::vector<std::string> Items(const ListBox& list) { return list.Items(); }
  std::vector<std::string> Replies() const { return {main.chatQueue.Lines().begin(), main.chatQueue.Lines().end()}; }

  MainState main{loop};
  MenuForm menu;
  BanRules rules;
  RecordedServing record;
  MemoryLog log;
  ChatIntake intake{main, menu, [this] { return rules; }, record, log};
};

}  // namespace torvin
