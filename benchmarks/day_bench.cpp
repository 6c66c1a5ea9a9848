// A simulated day of serving on the virtual clock: a crowd of chatters asks for mails, lists,
// ranges, finds and status for 24 virtual hours, while the server deletes its sent mail and
// restarts the client at its thresholds. Reports the wall time, how many times faster than real
// time the day ran, and the peak memory; the goals are a day in under 5 s and under 50 MB.
//
// The run's journal and the log of served requests are kept in memory: on a disk every record is
// flushed before it counts, and the day's tens of thousands of flushes would measure the disk (and
// whoever else is using it) rather than the serving. `flushed_writes` counts them; what each costs
// on this machine's disk is what bench_journal_bench measures.

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>

#include "core/settings/ProfileFileStore.h"
#include "core/util/Text.h"
#include "program/BuiltinFlashmail.h"
#include "program/TemporaryFile.h"
#include "scenario/ScriptedDialogs.h"
#include "scenario/SimulatedProgram.h"
#include "sim/Chatters.h"
#include "support/MemoryDurableFiles.h"

namespace torvin {
namespace {

// Share of the crowd's actions that are commands to the server (the rest are joins, leaves and
// small talk), used to spread the asked number of requests over the day.
constexpr double kCommandShare = 0.7;

double PeakResidentMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;  // ru_maxrss is in kilobytes on Linux
}

void SimulatedDay(benchmark::State& state) {
  const int chatters = static_cast<int>(state.range(0));
  const int requests = static_cast<int>(state.range(1));
  const double hours = static_cast<double>(state.range(2));
  const Micros day = Seconds(hours * 3600);

  for (auto _ : state) {
    auto clock = MakeVirtualClock();
    EventLoop loop(*clock);
    TemporaryFile settingsFile("torvin-bench-settings");
    {
      ProfileFileStore store(settingsFile.Path());
      WriteSetting(store, "AOLRestart", "500");
      WriteSetting(store, "DeleteMail", "200");
    }
    ScriptedDialogs dialogs(loop);
    dialogs.unansweredBox = BoxAnswer::Yes;
    NullLog log;
    ProgramSetup setup;
    setup.subjects = BuiltinFlashmail(300);
    setup.settingsPath = settingsFile.Path();
    setup.idle = AllDayIdlePrompts();
    MemoryDurableFiles runRecords;
    setup.runRecords = &runRecords;
    SimulatedProgram program(loop, dialogs, log, setup);
    sim::AolClient& client = program.client();
    MainState& main = program.state();

    sim::CrowdOptions crowd;
    crowd.seed = 11;
    crowd.handle = client.screenName();
    crowd.poolSize = chatters;
    crowd.start = Seconds(120);
    crowd.until = day;
    crowd.meanGap = static_cast<Micros>(static_cast<double>(day - crowd.start) * kCommandShare / requests);
    crowd.maxMailNumber = static_cast<int>(setup.subjects.size()) - 1;
    sim::Crowd people(client, crowd);
    people.Start();

    long long commands = 0;
    long long restarts = 0;
    long long cleanups = 0;
    const std::string prefix = ToLower("/" + client.screenName() + " ");
    client.log().KeepEntries(false);  // the day is followed by listening; a day's events need not stay
    client.log().AddListener([&](const sim::ClientEvent& event) {
      if (event.kind == sim::ClientEvent::Kind::RoomLine && ToLower(event.text).rfind(prefix, 0) == 0) ++commands;
    });
    main.Status.onChange = [&](const std::string& status) {
      if (status.find("Restart") != std::string::npos) ++restarts;
      if (status.find("Delet") != std::string::npos && status.find("Sent") != std::string::npos) ++cleanups;
    };

    // The operator builds the catalogue, starts serving once it is there, and stops after the day.
    TimerHandle operatorTimer = loop.AddTimer(1000, [&] {
      if (main.Refresher.Enabled() && main.ListTotal == 0 && !main.Start.Enabled()) main.Refresher.Click();
      if (main.Start.Enabled() && !main.Serving()) main.Start.Click();
      if (loop.Now() >= day) loop.Quit();
    });
    operatorTimer.SetEnabled(true);
    program.server().StartUp();
    const auto wallStart = std::chrono::steady_clock::now();
    loop.Run();
    const double wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();

    state.counters["requests"] = static_cast<double>(commands);
    state.counters["mails_forwarded"] = std::stod("0" + main.TTMail.Caption());
    state.counters["lists_sent"] = static_cast<double>(main.ListsSent);
    state.counters["pending_at_end"] = main.List1.Count() + main.List2.Count() + main.List3.Count();
    state.counters["restarts"] = static_cast<double>(restarts);
    state.counters["sent_mail_cleanups"] = static_cast<double>(cleanups);
    state.counters["flushed_writes"] = runRecords.appends;
    state.counters["virtual_hours"] = static_cast<double>(loop.Now()) / kMicrosPerSecond / 3600;
    state.counters["wall_s"] = wallSeconds;
    state.counters["times_real_time"] = static_cast<double>(loop.Now()) / kMicrosPerSecond / wallSeconds;
  }
  state.counters["peak_rss_MB"] = PeakResidentMegabytes();
}

// 200 chatters, 10,000 requests, 24 virtual hours.
BENCHMARK(SimulatedDay)->Args({200, 10000, 24})->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
}  // namespace torvin

BENCHMARK_MAIN();
