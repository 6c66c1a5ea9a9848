#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/aol/Timeouts.h"
#include "core/app/Server.h"
#include "core/control/Dialogs.h"
#include "core/settings/DurableFiles.h"
#include "core/settings/ProfileFileStore.h"
#include "core/winsys/EventLoop.h"
#include "core/winsys/Log.h"
#include "scenario/ScenarioProgram.h"
#include "sim/AolClient.h"
#include "wintree/WindowTree.h"

namespace torvin {

struct ProgramSetup {
  std::string screenName = "TorvinSrv";
  std::string room = "Torvin Lounge";
  // The client starts running but signed off, outside the room, until the script signs it on.
  bool signedOff = false;
  std::vector<std::string> subjects;  // the flashmail, top first
  std::string settingsPath;
  // Where the run's journal and the log of served requests are written, beside the settings
  // file's path; none: the system's disk.
  DurableFiles* runRecords = nullptr;
  std::uint64_t seed = 1;
  Timeouts timeouts;
  // The client's idle prompts (off unless set): the demo and the day benchmark switch them on.
  sim::IdlePrompts idle;
  // When the client stops handling its messages, and for how long (a length of 0: never).
  Micros silenceAt = 0;
  Micros silenceLength = 0;
};

// The idle prompts of a client left signed on all day: the "America Online Timer" every 45
// minutes and the stay-online question every 46, each answered within two minutes or signed off.
sim::IdlePrompts AllDayIdlePrompts();

// The server and the simulated client it drives, made and connected: the client signed on as
// the setup's screen name, in its room (or only running, when the setup says signed off), with its
// flashmail; the server on its windows, with the
// settings file at the setup's path. The server's start-up handling is left to the caller.
class SimulatedProgram final : public ScenarioProgram {
 public:
  SimulatedProgram(EventLoop& loop, Dialogs& dialogs, Log& log, const ProgramSetup& setup);
  SimulatedProgram(const SimulatedProgram&) = delete;
  SimulatedProgram& operator=(const SimulatedProgram&) = delete;

  sim::AolClient& client() { return client_; }
  Server& server() override { return server_; }
  const std::string& room() const { return room_; }
  std::string SettingsText() const override;
  bool PerformOnClient(const ScriptAction& action) override;
  void FollowClient(ClientListener listener) override;
  bool ClientSignedOn() override { return client_.signedOn(); }
  std::optional<TranscriptClient> ClientState() override;

 private:
  static sim::Options ClientOptions(const ProgramSetup& setup);

  std::string room_;
  sim::WindowTree tree_;
  sim::AolClient client_;
  ProfileFileStore settings_;
  Server server_;
};

}  // namespace torvin
