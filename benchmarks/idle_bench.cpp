// Idle serving on the real clock: the server is started with nothing to do and left serving.
// Reports the CPU time the process used while idle; the serving timer ticks every 10 ms, so a
// handful of milliseconds per second is expected, and anything near a whole core means a busy loop.
// The benchmark's argument is the idle time in seconds: 30, or the environment's
// TORVIN_IDLE_SECONDS (for example TORVIN_IDLE_SECONDS=5 build/bench_idle_bench).

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstdlib>

#include "program/TemporaryFile.h"
#include "scenario/ScriptedDialogs.h"
#include "scenario/SimulatedProgram.h"

namespace torvin {
namespace {

double ProcessCpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

void IdleServing(benchmark::State& state) {
  const double idleSeconds = static_cast<double>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    auto clock = MakeRealClock(1.0);
    EventLoop loop(*clock);
    TemporaryFile settingsFile("torvin-bench-settings");
    ScriptedDialogs dialogs(loop);
    NullLog log;
    ProgramSetup setup;
    setup.subjects = {"Alpha", "Beta", "Gamma"};
    setup.settingsPath = settingsFile.Path();
    SimulatedProgram program(loop, dialogs, log, setup);
    MainState& main = program.state();
    program.server().StartUp();
    // Serving with an empty catalogue is serving with nothing to do: start at once, without
    // building one, and let the start sequence say its lines.
    main.SetCatalogue(CatalogueStage::Made);
    main.Start.Click();
    loop.WaitFor([&] { return main.chatQueue.Empty() && main.Req.Enabled(); }, Seconds(30));
    state.ResumeTiming();

    const double cpuBefore = ProcessCpuSeconds();
    loop.WaitUntil(loop.Now() + Seconds(idleSeconds));
    const double cpuUsed = ProcessCpuSeconds() - cpuBefore;

    state.counters["idle_s"] = idleSeconds;
    state.counters["cpu_s"] = cpuUsed;
    state.counters["cpu_percent"] = 100.0 * cpuUsed / idleSeconds;
    state.counters["serving"] = main.Serving() ? 1 : 0;
  }
}

int IdleSecondsArgument() {
  const char* text = std::getenv("TORVIN_IDLE_SECONDS");
  const int seconds = text ? std::atoi(text) : 0;
  return seconds > 0 ? seconds : 30;
}

}  // namespace
}  // namespace torvin

int main(int argc, char** argv) {
  benchmark::RegisterBenchmark("IdleServing", torvin::IdleServing)
      ->Arg(torvin::IdleSecondsArgument())
      ->Iterations(1)
      ->Unit(benchmark::kSecond)
      ->UseRealTime();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
