#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/aol/Automation.h"
#include "core/control/MainState.h"
#include "core/winsys/Log.h"
#include "support/ClientFaults.h"
#include "support/ClientRig.h"

namespace torvin::testing {

// The automation alone (no server) against the simulated client of the client rung
// (support/ClientRig.h), on a virtual clock from ten in the morning, every message to the client
// recorded. Set `options` (faults, latencies) and `timeouts` before StartClient().
class AutomationTest : public ::testing::Test, protected ClientRig {
 protected:
  AutomationTest() : ClientRig(MakeVirtualClock(10 * 3600.0)) { tree.RecordMessages(); }
  // Every test fails on a fault the client logged.
  void TearDown() override {
    if (client) sim::ExpectNoClientFaults(*client);
  }

  // The messages the program sent or posted to windows of class `cls` with number `msg`.
  std::vector<sim::MessageRecord> SentTo(std::string_view cls, std::uint32_t msg) const {
    std::vector<sim::MessageRecord> found;
    for (const auto& record : tree.Sent()) {
      if (record.windowClass == cls && record.message.msg == msg) found.push_back(record);
    }
    return found;
  }

  bool Logged(std::string_view part) const {
    return std::any_of(log.lines.begin(), log.lines.end(),
                       [&](const std::string& line) { return line.find(part) != std::string::npos; });
  }

  // Every subject of the flashmail folder, in the folder's order.
  std::vector<std::string> FolderSubjects() {
    const Mailbox::FolderSubjects folder = aol.mailbox.FlashmailSubjects();
    std::vector<std::string> subjects;
    for (int index = 0; index < folder.Count(); ++index) subjects.push_back(folder.Subject(index));
    return subjects;
  }

  MainState state{loop};
  Timeouts timeouts;
  MemoryLog log;
  Automation aol{tree, loop, state, timeouts, log};
};

}  // namespace torvin::testing
