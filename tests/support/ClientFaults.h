#pragma once

// The simulated client logs as a fault whatever the program did that the real client would have
// punished (a sent message that opened a modal loop, say). A test fails on any such fault.

#include <gtest/gtest.h>

#include "sim/AolClient.h"
#include "sim/ClientLog.h"

namespace torvin::sim {

inline void ExpectNoClientFaults(AolClient& client) {
  for (const ClientEvent& event : client.log().entries()) {
    if (event.kind == ClientEvent::Kind::Fault) ADD_FAILURE() << "simulated client: " << ClientLog::Describe(event);
  }
}

}  // namespace torvin::sim
