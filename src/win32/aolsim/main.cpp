// aolsim.exe: the simulated AOL 5.0 client as real windows of a Windows program, for running the
// server's Windows build where the real client is not at hand. It is the same client as the
// in-memory one (src/sim), living on real windows (Win32Host): signed on in its room at once,
// with the flashmail of --mails, and it plays the client's side of a scenario script (chat, join,
// leave, undeliverable, signoff, signon, kill, close folder) on the real clock, from the moment it was ready. It
// writes what the client showed (room lines, delivered mails, and at the end its folder) as
// transcript events, and every event of the client to its standard error.
//
// Started under the name WAOL.exe or AOL.exe (the copies it puts beside itself as the client's
// program), it hands the start over to the aolsim.exe that runs and ends.

#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>
#include <memory>

#include "core/util/Text.h"
#include "platform/win32/WideText.h"
#include "scenario/ClientSide.h"
#include "scenario/ScenarioScript.h"
#include "scenario/TextFiles.h"
#include "scenario/Transcript.h"
#include "sim/AolClient.h"
#include "win32/CommandLineArgs.h"
#include "win32/TranscriptFile.h"
#include "win32/WallClock.h"
#include "win32/aolsim/ControlWindow.h"
#include "win32/aolsim/Win32Host.h"

namespace {

using namespace torvin;

// Where the client keeps its member records (see sim/MemberMemory): taken before this program's
// own heaps can grow into it.
constexpr std::uint32_t kMemberHeap = 0x01A40000;
constexpr std::uint32_t kMemberHeapBytes = 0x00100000;

struct AolSimOptions {
  std::string mails;
  std::string script;
  std::string screenName = "TorvinSrv";
  std::string room = "Torvin Lounge";
  std::string transcript;
  std::string ready;
  std::vector<double> silence;  // at, seconds
  double duration = 3600;
  bool stop = false;
};

std::string OwnPath() {
  wchar_t path[MAX_PATH] = {};
  const DWORD chars = GetModuleFileNameW(nullptr, path, MAX_PATH);
  return win32::Narrow(std::wstring_view(path, chars));
}

std::string FolderOf(const std::string& path) { return path.substr(0, path.find_last_of("\\/")); }
std::string NameOf(const std::string& path) { return path.substr(path.find_last_of("\\/") + 1); }

int Run(const AolSimOptions& options) {
  std::vector<std::string> subjects;
  if (!options.mails.empty()) {
    const auto text = ReadTextFile(options.mails);
    SubjectList list = text ? ReadSubjects(*text) : SubjectList{{}, "cannot be read"};
    if (!list.error.empty()) {
      std::cerr << "aolsim: " << options.mails << ": " << list.error << "\n";
      return 2;
    }
    subjects = std::move(list.subjects);
  }
  std::vector<ScriptAction> actions;
  if (!options.script.empty()) {
    const auto text = ReadTextFile(options.script);
    ParsedScript script = text ? ParseScript(*text) : ParsedScript{{}, "cannot be read", 0};
    if (!script.ok()) {
      std::cerr << "aolsim: " << options.script << ": " << script.error << "\n";
      return 2;
    }
    actions = std::move(script.actions);
  }
  win32::TranscriptFile transcriptFile;
  if (!transcriptFile.Open(options.transcript)) {
    std::cerr << "aolsim: cannot write the transcript " << options.transcript << "\n";
    return 2;
  }
  Transcript* const transcript = transcriptFile.get();

  aolsim::Win32Host host;
  if (!host.ReserveMemory(kMemberHeap, kMemberHeapBytes)) {
    std::cerr << "aolsim: the memory for the people list's records is taken; the list will show no names\n";
  }
  std::unique_ptr<Clock> clock = MakeRealClock();
  const std::int64_t origin = win32::WallMillisNow();
  EventLoop loop(*clock);

  sim::Options clientOptions;
  clientOptions.screenName = options.screenName;
  clientOptions.installPath = FolderOf(OwnPath());
  wchar_t windows[MAX_PATH] = {};
  const UINT windowsChars = GetWindowsDirectoryW(windows, MAX_PATH);
  clientOptions.windowsDirectory = win32::Narrow(std::wstring_view(windows, windowsChars));
  sim::AolClient client(host, loop, clientOptions);
  client.Start(options.room);
  client.AddFlashmails(subjects);

  // Everything the client does goes to the log (standard error), as its own transcript would.
  client.log().AddListener(
      [](const sim::ClientEvent& event) { std::cerr << sim::ClientLog::Describe(event) << std::endl; });
  if (transcript) {
    ClientListener listener;
    listener.roomLine = [&](Micros at, const std::string& from, const std::string& text, bool) {
      transcript->Room(at, from, text);
    };
    listener.mailDelivered = [&](Micros at, const TranscriptMail& mail) { transcript->Mail(at, mail); };
    FollowClient(client, std::move(listener));
  }
  for (const ScriptAction& action : actions) {
    client.At(action.at, [&client, &action, &options] { PerformOnClient(client, action, options.room); });
  }
  if (options.silence.size() == 2) {
    // The client stops handling its messages, as a hung program does: nothing is pumped.
    const auto ms = static_cast<DWORD>(options.silence[1] * 1000);
    client.At(Seconds(options.silence[0]), [ms] { Sleep(ms); });
  }

  aolsim::ControlWindow control(
      [&](int program) {
        if (host.onStartProgram)
          host.onStartProgram(clientOptions.installPath + (program == 1 ? "\\AOL.exe" : "\\WAOL.exe"));
      },
      [&] { loop.Quit(); });
  TimerHandle lifetime = loop.AddTimer(static_cast<int>(options.duration * 1000), [&] { loop.Quit(); });
  lifetime.SetEnabled(true);

  if (!options.ready.empty()) {
    std::ofstream ready(std::filesystem::path(std::u8string(options.ready.begin(), options.ready.end())),
                        std::ios::trunc);
    ready << origin << "\n";
  }
  std::cerr << "aolsim: " << options.screenName << " signed on in " << options.room << " with " << subjects.size()
            << " mails\n";
  loop.Run();
  if (transcript) transcript->Client(loop.Now(), ClientSide(client));
  return 0;
}

}  // namespace

int main() {
  const torvin::win32::CommandLineArgs args;
  const std::string self = NameOf(OwnPath());
  if (torvin::EqualsNoCase(self, "WAOL.exe") || torvin::EqualsNoCase(self, "AOL.exe")) {
    return torvin::aolsim::ControlWindow::HandOverStart(torvin::EqualsNoCase(self, "AOL.exe") ? 1 : 0) ? 0 : 1;
  }

  AolSimOptions options;
  CLI::App app{"The simulated AOL 5.0 client as real windows, for the server's Windows build.", "aolsim"};
  app.add_option("--mails", options.mails, "Flashmail subjects, one per line, top first (UTF-8)");
  app.add_option("--script", options.script,
                 "Scenario script: the client's side of it (chat, join, leave, ...) is played here");
  app.add_option("--screen-name", options.screenName, "Screen name the client is signed on as")->capture_default_str();
  app.add_option("--room", options.room, "Chat room the client is in")->capture_default_str();
  app.add_option("--transcript", options.transcript,
                 "Write room lines, delivered mails and the client's folder to FILE");
  app.add_option("--ready", options.ready,
                 "Once signed on in the room, write to FILE when the run began (ms since 1970)");
  app.add_option("--silence", options.silence,
                 "AT SECONDS: at script time AT the client stops handling messages for SECONDS")
      ->expected(2);
  app.add_option("--duration", options.duration, "End by itself after this many seconds")->capture_default_str();
  app.add_flag("--stop", options.stop, "Ask the aolsim.exe that runs to end, and wait for it");
  try {
    app.parse(args.argc(), args.argv());
  } catch (const CLI::ParseError& error) {
    return app.exit(error);
  }
  if (options.stop) return torvin::aolsim::ControlWindow::StopRunning(30) ? 0 : 1;
  return Run(options);
}
