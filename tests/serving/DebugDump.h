/*
 * Prints the client's events, the server's log lines, and its status with the List1 count to
 * standard error.
 */
#pragma once
#include <iostream>
#include "serving/ServerRig.h"
namespace torvin::serving_test {
inline void Dump(ServerRig& rig) {
  for (const auto& e : rig.client->log().entries()) std::cerr << sim::ClientLog::Describe(e) << "\n";
  for (const auto& l : rig.log.lines) std::cerr << "LOG " << l << "\n";
  std::cerr << "STATUS " << rig.state().Status.Caption() << " List1=" << rig.state().List1.Count() << "\n";
}
}
