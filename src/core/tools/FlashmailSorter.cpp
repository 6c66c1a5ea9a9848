#include "core/tools/FlashmailSorter.h"

#include <algorithm>

#include "core/aol/FolderItems.h"
#include "core/control/Announcements.h"
#include "core/tools/FolderToolRun.h"
#include "core/tools/SteadyPump.h"
#include "core/tools/TopMovePlan.h"
#include "core/winsys/WindowOps.h"

namespace torvin {

namespace {

// Records identify the mails when every item carries its own.
bool DistinctRecords(const std::vector<FlashmailFolder::Item>& items) {
  std::vector<std::uint32_t> records;
  records.reserve(items.size());
  for (const auto& item : items) records.push_back(item.data);
  std::sort(records.begin(), records.end());
  // After sorting, the smallest record is in front, so a single zero is enough to fall back to
  // text: 7, 0, 9 sorts to 0, 7, 9 and gives false. `items` must not be empty; Sort() returns
  // earlier for fewer than two mails.
  return records.front() != 0 && std::adjacent_find(records.begin(), records.end()) == records.end();
}
}  // namespace

void FlashmailSorter::Click() {
  MainState& state = ctx_.state;
  if (RefusedToStart(ctx_, folderBusy_, {.catalogueMade = kSortRefusedForCatalogue})) return;
  FolderToolRun run(state, folderBusy_);
  state.SetStatus("Status: Loading Flashmail...");
  BeginFolderWork(ctx_, "Sorting Flashmail");

  Sort();

  EndFolderWork(ctx_, "Done Sorting Flashmail");
  state.List5.Clear();
  state.List7.Clear();
  state.SetStatus(Activity::Idle);
}

void FlashmailSorter::Sort() {
  MainState& state = ctx_.state;
  EventLoop& loop = ctx_.loop;
  ClientWindows& windows = ctx_.aol.windows;
  if (windows.Frame() == 0) return;
  FlashmailFolder folder(ctx_);
  if (!folder.Find()) {
    windows.OpenFlashmailWindow();
    // Without its folder the sort has nothing to do and quietly does nothing.
    bool found = false;
    const auto shownOrClientGone = [&] { return (found = folder.Find()) || windows.Frame() == 0; };
    ctx_.waiter().Repeat(
        shownOrClientGone, [&] { loop.PumpEvents(); }, ctx_.timeouts.windowOpen, TimeoutReport::Silent());
    if (!found) return;
    loop.PumpEvents();
  }

  const int count = folder.Count();
  if (count < 2) return;
  const std::string sorting = "Status: Sorting " + std::to_string(count - 1) + " Mails";
  state.SetStatus(sorting);
  std::vector<FlashmailFolder::Item> items;
  if (!Collect(folder, count, items)) return;

  std::vector<std::string> subjects;
  subjects.reserve(items.size());
  for (const auto& item : items) subjects.push_back(aolwin::SubjectOfItem(item.text));
  const TopMovePlan plan = PlanTopMoves(SortedFlashmailOrder(subjects));
  folder.IdentifyBy(DistinctRecords(items) ? FlashmailFolder::Identity::Record : FlashmailFolder::Identity::Text);

  const int total = static_cast<int>(plan.moves.size());
  const auto progress = [&](int moved) {
    state.SetStatus(sorting + "  -  Moved " + std::to_string(moved) + "/" + std::to_string(total));
  };
  SteadyPump pump(loop);
  int moved = 0;
  for (const TopMove& move : plan.moves) {
    if (pump.Beat()) progress(moved);
    if (loop.Quitting()) return;
    const FlashmailFolder::Item& item = items[static_cast<std::size_t>(move.mail)];
    if (!folder.MoveToTop(move.from, item)) {
      ReportToolStopped(ctx_, "Status: Sort Stopped, AOL Did Not Move A Mail",
                        "AOL Did Not Move \"" + subjects[static_cast<std::size_t>(move.mail)] +
                            "\" To The Top. The Sort Has Stopped And The Flashmail Is Left As It Is. ");
      return;
    }
    ++moved;
  }
  if (total > 0) progress(moved);
}

bool FlashmailSorter::Collect(FlashmailFolder& folder, int count, std::vector<FlashmailFolder::Item>& items) {
  EventLoop& loop = ctx_.loop;
  SteadyPump pump(loop);
  items.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    items.push_back(folder.Read(i));
    if (pump.Beat() && loop.Quitting()) return false;
  }
  // Events pumped during the reading give the list time to change.
  if (folder.Count() != count) {
    ReportToolStopped(ctx_, "Status: Sort Stopped, The Flashmail Changed",
                      "The Flashmail Changed While It Was Being Read. Nothing Was Moved. ");
    return false;
  }
  return true;
}

}  // namespace torvin
