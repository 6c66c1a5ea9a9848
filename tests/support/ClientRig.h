#pragma once

// The third rung: the simulated client in the tree, launched with `options`, and what it logged.
// Whoever builds on it checks the client's faults when the test ends (ClientFaults.h).

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "sim/AolClient.h"
#include "sim/ClientLog.h"
#include "support/TreeRig.h"

namespace torvin::testing {

struct ClientRig : TreeRig {
  using Kind = sim::ClientEvent::Kind;
  static constexpr const char* kRoom = "vyre";

  explicit ClientRig(std::unique_ptr<Clock> virtualClock = MakeVirtualClock()) : TreeRig(std::move(virtualClock)) {}

  // The client's program started, not signed on.
  sim::AolClient& LaunchClient() {
    client = std::make_unique<sim::AolClient>(tree, loop, options);
    return *client;
  }
  // The client launched, signed on and in `room`; with no room, launched only.
  sim::AolClient& StartClient(const std::string& room = kRoom) {
    LaunchClient();
    if (!room.empty()) client->Start(room);
    return *client;
  }

  std::vector<sim::ClientEvent> Events(Kind kind) const { return client->log().OfKind(kind); }
  // Every mail the client delivered, in order.
  std::vector<sim::Mail> Delivered() const {
    std::vector<sim::Mail> mails;
    for (const auto& event : client->log().OfKind(Kind::MailDelivered)) mails.push_back(event.mail);
    return mails;
  }

  sim::Options options;
  std::unique_ptr<sim::AolClient> client;
};

}  // namespace torvin::testing
