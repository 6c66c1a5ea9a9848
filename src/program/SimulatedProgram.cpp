/*
 * Builds the client and the server over the same tree_ and loop, then starts the client in the
 * room and adds its mail subjects. SettingsText reads the settings file back from disk as UTF-8.
 */
#include "program/SimulatedProgram.h"

#include <fstream>
#include <sstream>

#include "winsys/Text.h"

namespace torvin {

sim::Options SimulatedProgram::ClientOptions(const ProgramSetup& setup) {
  sim::Options options;
  options.screenName = setup.screenName;
  // Only the low 32 bits reach the client: 4294967297 becomes 1.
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
  client_.Start(setup.room);
  client_.AddFlashmails(setup.subjects);
  // The lambda keeps this, so the object must not move while server_ can call it.
  server_.tools().report.shortDate = [this] { return client_.ShortDate(); };
}

std::string SimulatedProgram::SettingsText() const {
  std::ifstream file(settings_.Path(), std::ios::binary);
  if (!file) return {};
  std::ostringstream bytes;
  bytes << file.rdbuf();
  const std::string text = bytes.str();
  // The file is in Windows-1252 unless it starts with the UTF-8 byte-order mark.
  constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
  // Text shorter than three bytes compares unequal and goes to the conversion below.
  if (text.compare(0, kUtf8Mark.size(), kUtf8Mark) == 0) return text.substr(kUtf8Mark.size());
  return Cp1252ToUtf8(text);
}

}  // namespace torvin
