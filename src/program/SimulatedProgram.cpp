#include "program/SimulatedProgram.h"

#include "program/ClientSide.h"
#include "program/TextFiles.h"

namespace torvin {

sim::Options SimulatedProgram::ClientOptions(const ProgramSetup& setup) {
  sim::Options options;
  options.screenName = setup.screenName;
  return options;
}

SimulatedProgram::SimulatedProgram(EventLoop& loop, Dialogs& dialogs, Log& log, const ProgramSetup& setup)
    : room_(setup.room),
      tree_(loop),
      client_(tree_, loop, ClientOptions(setup)),
      settings_(setup.settingsPath),
      server_(tree_, loop, dialogs, settings_, log, setup.timeouts, setup.seed) {
  client_.Start(setup.room);
  client_.AddFlashmails(setup.subjects);
  server_.tools().report.shortDate = [this] { return client_.ShortDate(); };
}

bool SimulatedProgram::PerformOnClient(const ScriptAction& action) { return torvin::PerformOnClient(client_, action, room_); }

void SimulatedProgram::FollowClient(ClientListener listener) { torvin::FollowClient(client_, std::move(listener)); }

std::optional<TranscriptClient> SimulatedProgram::ClientState() { return ClientSide(client_); }

std::string SimulatedProgram::SettingsText() const { return SettingsFileText(settings_.Path()); }

}  // namespace torvin
