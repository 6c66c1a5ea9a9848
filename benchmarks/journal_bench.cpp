// What the journal and the log of served requests cost per request: a chatter's request queued,
// taken by the mail step, its mail leaving, the request ended (a line in served.csv) and the mails
// counter counted. On the system's disk every record is flushed before it counts, so the flushes
// are nearly all of it; in memory what is left is the framing and the bookkeeping. A forward
// takes seconds, so a few milliseconds per request go unnoticed.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "core/app/RunJournal.h"
#include "core/app/ServedLog.h"
#include "core/control/MainState.h"
#include "core/winsys/Clock.h"
#include "core/winsys/EventLoop.h"
#include "core/winsys/Log.h"
#include "program/TemporaryFile.h"
#include "support/MemoryDurableFiles.h"

namespace torvin {
namespace {

// One request's way through the journal, with `queued` other requests waiting behind it.
void ServeRequests(benchmark::State& state, DurableFiles& files, const std::string& settingsPath) {
  const int queued = static_cast<int>(state.range(0));
  auto clock = MakeVirtualClock();
  EventLoop loop{*clock};
  MainState main{loop};
  NullLog log;
  ServedLog served(
      files, ServedLogPathFor(settingsPath), [] { return std::string("2000-08-09T14:03:07"); }, log);
  RunJournal journal(files, JournalPathFor(settingsPath), served, log);
  for (int i = 0; i < queued; ++i) main.mailQueue.Add({"chatter" + std::to_string(i), std::to_string(i % 500)});
  journal.Begin(main);

  long long sent = 0;
  for (auto _ : state) {
    main.mailQueue.Add({"bob", "2", "Midnight Diner MIDI Tune"});
    const Request request = main.mailQueue.At(0);
    main.mailQueue.Remove(0);
    journal.Taken(RequestKind::Mail, {request});
    journal.SendPressed();
    journal.Ended({RequestKind::Mail, "bob", "2", ServedOutcome::Sent, "Midnight Diner MIDI Tune"});
    main.mailsSent.Set(static_cast<double>(++sent));
    // The queue keeps its length: the request taken was the first, the new one went last.
  }
  state.SetItemsProcessed(state.iterations());
}

void BM_RequestOnDisk(benchmark::State& state) {
  TemporaryFile settings("TS.INI");
  ServeRequests(state, SystemFiles(), settings.Path());
}
BENCHMARK(BM_RequestOnDisk)->Arg(10)->Arg(30000)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_RequestInMemory(benchmark::State& state) {
  MemoryDurableFiles files;
  ServeRequests(state, files, "/cfg/TS.INI");
}
BENCHMARK(BM_RequestInMemory)->Arg(10)->Arg(30000)->Unit(benchmark::kMicrosecond)->Iterations(20000);

}  // namespace
}  // namespace torvin

BENCHMARK_MAIN();
