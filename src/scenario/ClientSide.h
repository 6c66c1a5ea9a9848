#pragma once

#include <string>

#include "scenario/ScenarioProgram.h"
#include "scenario/ScenarioScript.h"
#include "scenario/Transcript.h"
#include "sim/AolClient.h"

namespace torvin {

// The part of a scenario script that happens on the client's side: the chatters saying lines,
// joining and leaving, a name that can no longer receive mail, the client signing off and on
// again (and going back to `room`). Done on the simulated client, whichever host it lives on;
// false for the operator's actions, which are the server's.
bool PerformOnClient(sim::AolClient& client, const ScriptAction& action, const std::string& room);

// Tells `listener` of every line shown in the room and every mail delivered by the client.
void FollowClient(sim::AolClient& client, ClientListener listener);

// The client's folder and instant-message switch, for the transcript.
TranscriptClient ClientSide(const sim::AolClient& client);

}  // namespace torvin
