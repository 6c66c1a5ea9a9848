// The cost of one "send a-b" command of a hundred mails against a short and a long mail queue.
// Each mail of the range is tested for being a duplicate and then appended; both go through the
// queue's case-folded index, so the two costs should be about equal.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "core/control/MainState.h"
#include "core/forms/MenuForm.h"
#include "core/intake/ChatIntake.h"
#include "core/winsys/Clock.h"
#include "core/winsys/EventLoop.h"
#include "core/winsys/Log.h"

namespace torvin {
namespace {

void BM_SendRangeOf100(benchmark::State& state) {
  const int queued = static_cast<int>(state.range(0));
  auto clock = MakeVirtualClock();
  EventLoop loop{*clock};
  MainState main{loop};
  MenuForm menu;
  main.User.SetText("Srv");
  main.blockLimit.Set(100);
  menu.EnableMaxBlocks.checked = true;
  for (int i = 0; i < ListBox::kMaxItems; ++i) main.List5.Add("Mail subject " + std::to_string(i));
  for (int i = 0; i < queued; ++i) main.mailQueue.Add({"chatter" + std::to_string(i % 500), std::to_string(i)});
  NullLog log;
  NoServingRecord record;
  ChatIntake intake{main, menu, [] { return BanRules{true, true, "3"}; }, record, log};

  for (auto _ : state) {
    intake.ChatLine("Bob", "/srv send 20000-20099");
    state.PauseTiming();
    if (main.mailQueue.Count() != queued + 100) state.SkipWithError("the range was not queued");
    while (main.mailQueue.Count() > queued) main.mailQueue.Remove(main.mailQueue.Count() - 1);
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_SendRangeOf100)->Arg(100)->Arg(30000);

}  // namespace
}  // namespace torvin

BENCHMARK_MAIN();
