#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "ClientFaults.h"
#include "core/aol/Automation.h"
#include "core/control/MainState.h"
#include "sim/AolClient.h"
#include "wintree/WindowTree.h"

namespace torvin::testing {

// The automation against the simulated client, on a virtual clock. Set `options` (faults,
// latencies) and `timeouts` before StartClient().
class SimClientTest : public ::testing::Test {
 protected:
  SimClientTest() { tree.RecordMessages(); }
  // Every test fails on a fault the client logged.
  void TearDown() override {
    if (client) sim::ExpectNoClientFaults(*client);
  }

  using Kind = sim::ClientEvent::Kind;

  // The client launched, signed on and in `room`.
  sim::AolClient& StartClient(const std::string& room = "vyre") {
    client = std::make_unique<sim::AolClient>(tree, loop, options);
    if (!room.empty()) client->Start(room);
    return *client;
  }

  std::vector<sim::ClientEvent> Events(Kind kind) const { return client->log().OfKind(kind); }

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

  // Lets the client work for `seconds` of virtual time while the program pumps.
  void Run(double seconds) { loop.WaitUntil(loop.Now() + Seconds(seconds)); }
  // Every subject of the flashmail folder, in the folder's order.
  std::vector<std::string> FolderSubjects() {
    const Mailbox::FolderSubjects folder = aol.mailbox.FlashmailSubjects();
    std::vector<std::string> subjects;
    for (int index = 0; index < folder.Count(); ++index) subjects.push_back(folder.Subject(index));
    return subjects;
  }

  std::unique_ptr<Clock> clock = MakeVirtualClock(10 * 3600.0);
  EventLoop loop{*clock};
  sim::WindowTree tree{loop};
  MainState state{loop};
  Timeouts timeouts;
  MemoryLog log;
  Automation aol{tree, loop, state, timeouts, log};
  sim::Options options;
  std::unique_ptr<sim::AolClient> client;
};

}  // namespace torvin::testing
