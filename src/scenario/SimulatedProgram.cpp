/*
 * Builds a simulated client and the server that drives it over one shared window tree, and passes
 * script actions and queries on to the client. The constructor makes both first, then starts the
 * client, fills its folder and hands its dates to the server.
 */
#include "scenario/SimulatedProgram.h"

#include "scenario/ClientSide.h"
#include "scenario/TextFiles.h"

namespace torvin {

sim::Options SimulatedProgram::ClientOptions(const ProgramSetup& setup) {
  sim::Options options;
  options.screenName = setup.screenName;
  // Keeps only the low 32 bits: seed 4294967297 reaches the client as 1, while the server is given
  // setup.seed as it is.
  options.seed = static_cast<std::uint32_t>(setup.seed);
  options.idle = setup.idle;
  return options;
}

sim::IdlePrompts AllDayIdlePrompts() {
  sim::IdlePrompts idle;
  idle.onlineTimerEvery = Seconds(45 * 60);
  idle.stayOnlineEvery = Seconds(46 * 60);
  return idle;
}

SimulatedProgram::SimulatedProgram(EventLoop& loop, Dialogs& dialogs, Log& log, const ProgramSetup& setup)
    : room_(setup.room),
      tree_(loop),
      client_(tree_, loop, ClientOptions(setup)),
      settings_(setup.settingsPath),
      server_(tree_, loop, dialogs, settings_, log, setup.timeouts, setup.seed) {
  if (setup.signedOff) {
    client_.Launch();
  } else {
    client_.Start(setup.room);
  }
  client_.AddFlashmails(setup.subjects);
  if (setup.silenceLength > 0) {
    // The length is copied because `setup` is a reference that may be gone when the callback runs.
    client_.At(setup.silenceAt, [this, length = setup.silenceLength] { client_.Silence(length); });
  }
  server_.tools().report.shortDate = [this] { return client_.ShortDate(); };
  server_.KeepRunRecords(setup.runRecords ? *setup.runRecords : SystemFiles(), setup.settingsPath,
                         [this] { return client_.LocalDateTime(); });
}

bool SimulatedProgram::PerformOnClient(const ScriptAction& action) {
  // Qualified because the member of the same name hides the free function.
  return torvin::PerformOnClient(client_, action, room_);
}

void SimulatedProgram::FollowClient(ClientListener listener) { torvin::FollowClient(client_, std::move(listener)); }

std::optional<TranscriptClient> SimulatedProgram::ClientState() { return ClientSide(client_); }

std::string SimulatedProgram::SettingsText() const { return SettingsFileText(settings_.Path()); }

}  // namespace torvin
