// The flashmail sorter and the duplicate killer on a full folder of 32,767 shuffled mails on the
// simulated client and the virtual clock, chosen from the menu as the operator does.
//
// Counters: what the simulated client was asked, from its own records (subject reads: LB_GETTEXT
// on the folder list; moves and deletions: the folder's log), never what the tool believes; the
// sorter's bookkeeping steps, from the same plan the sorter makes; and the counts of the
// procedures the tools replace, computed by running those procedures on a model of the same
// folder (driving the client through them would take hours). Wall time per run, and the run's
// length on the virtual clock (`virtual_s`).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "core/app/Server.h"
#include "core/tools/TopMovePlan.h"
#include "core/winsys/Clock.h"
#include "core/winsys/Messages.h"
#include "sim/AolClient.h"
#include "support/LiteralProcedures.h"
#include "support/MemorySettingsStore.h"
#include "wintree/WindowTree.h"

namespace torvin {
namespace {

constexpr int kFullFolder = 32767;

// Answers every box with OK and every prompt with nothing: the tools here ask for neither.
class NoOperator final : public Dialogs {
 public:
  BoxAnswer MessageBox(const std::string&, const std::string&, BoxButtons) override { return BoxAnswer::Ok; }
  std::string Prompt(const std::string&, const std::string&, const std::string&) override { return {}; }
};

// Distinct subjects in random order.
std::vector<std::string> ShuffledSubjects(int count, std::mt19937& random) {
  const char* words[] = {"Rain", "Sunset", "Midnight", "Diner", "Walk", "Beach", "Cabin", "Tune", "Wallpaper", "Midi"};
  std::vector<std::string> subjects;
  for (int i = 0; i < count; ++i) {
    subjects.push_back(std::string(words[random() % 10]) + " " + words[random() % 10] + " " + std::to_string(i));
  }
  std::shuffle(subjects.begin(), subjects.end(), random);
  return subjects;
}

// The server on the simulated client, its folder holding `subjects`, top first.
struct Bench {
  explicit Bench(const std::vector<std::string>& subjects)
      : clock(MakeVirtualClock()), loop(*clock), tree(loop), client(tree, loop) {
    // The counts of reads come from the messages the client was sent.
    tree.RecordMessages();
    client.Start("vyre");
    client.AddFlashmails(subjects);
    server = std::make_unique<Server>(tree, loop, dialogs, settings, log, Timeouts{}, 1);
    server->StartUp();
    loop.WaitUntil(loop.Now() + Seconds(10));
    tree.ClearRecords();
  }

  // Chooses the item and runs until its click returns; the virtual seconds it took.
  double Choose(const char* item) {
    const Micros start = loop.Now();
    bool returned = false;
    loop.Post([&] {
      server->menu().Find(item)->Click();
      returned = true;
    });
    loop.WaitFor([&] { return returned; }, Seconds(24 * 3600));
    return static_cast<double>(loop.Now() - start) / kMicrosPerSecond;
  }
  int SubjectReads() const {
    return static_cast<int>(std::count_if(tree.Sent().begin(), tree.Sent().end(), [](const sim::MessageRecord& record) {
      return record.windowClass == "_AOL_Tree" && record.message.msg == msg::kListGetText;
    }));
  }
  int Logged(sim::ClientEvent::Kind kind) { return static_cast<int>(client.log().OfKind(kind).size()); }

  std::unique_ptr<Clock> clock;
  EventLoop loop;
  sim::WindowTree tree;
  sim::AolClient client;
  NoOperator dialogs;
  MemorySettingsStore settings;
  NullLog log;
  std::unique_ptr<Server> server;
};

void SortFlashmail(benchmark::State& state) {
  std::mt19937 random(17);
  const std::vector<std::string> subjects = ShuffledSubjects(kFullFolder, random);
  for (auto _ : state) {
    state.PauseTiming();
    auto bench = std::make_unique<Bench>(subjects);
    state.ResumeTiming();
    const double virtualSeconds = bench->Choose("Text31");
    state.PauseTiming();
    state.counters["n"] = kFullFolder;
    state.counters["subject_reads"] = bench->SubjectReads();
    state.counters["moves"] = bench->Logged(sim::ClientEvent::Kind::ItemMoved);
    state.counters["bookkeeping_steps"] =
        static_cast<double>(PlanTopMoves(SortedFlashmailOrder(subjects)).bookkeepingSteps);
    state.counters["virtual_s"] = virtualSeconds;
    const testing::LiteralSortResult literal = testing::LiteralSort(subjects);
    state.counters["literal_moves"] = static_cast<double>(literal.moves);
    state.counters["literal_bookkeeping_steps"] = static_cast<double>(literal.bookkeepingSteps);
    bench.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(SortFlashmail)->Unit(benchmark::kSecond)->Iterations(1);

void KillDupes(benchmark::State& state) {
  std::mt19937 random(23);
  // A tenth of the folder repeats a subject found elsewhere in it.
  const int duplicates = kFullFolder / 10;
  std::vector<std::string> subjects = ShuffledSubjects(kFullFolder - duplicates, random);
  const std::size_t originals = subjects.size();
  for (int i = 0; i < duplicates; ++i) subjects.push_back(subjects[random() % originals]);
  std::shuffle(subjects.begin(), subjects.end(), random);
  for (auto _ : state) {
    state.PauseTiming();
    auto bench = std::make_unique<Bench>(subjects);
    state.ResumeTiming();
    const double virtualSeconds = bench->Choose("Text32");
    state.PauseTiming();
    state.counters["n"] = kFullFolder;
    state.counters["duplicates"] = duplicates;
    state.counters["subject_reads"] = bench->SubjectReads();
    state.counters["deletions"] = bench->Logged(sim::ClientEvent::Kind::ItemDeleted);
    state.counters["virtual_s"] = virtualSeconds;
    state.counters["literal_subject_reads"] = static_cast<double>(testing::LiteralKill(subjects).subjectReads);
    bench.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(KillDupes)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
}  // namespace torvin

BENCHMARK_MAIN();
