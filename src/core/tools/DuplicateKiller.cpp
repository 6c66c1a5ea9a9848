#include "core/tools/DuplicateKiller.h"

#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "core/control/Announcements.h"
#include "core/tools/FlashmailFolder.h"
#include "core/tools/FolderToolRun.h"
#include "core/tools/SteadyPump.h"
#include "core/winsys/WindowOps.h"

namespace torvin {

void DuplicateKiller::Click() {
  MainState& state = ctx_.state;
  if (item_.checked) {
    // The run under way sees the missing tick and ends.
    item_.checked = false;
    state.chatQueue.Append(ServerNotice("Stopped Killing Flashmail Dupes"));
    return;
  }
  if (RefusedToStart(ctx_, folderBusy_, {.catalogueMade = kSortRefusedForCatalogue})) return;
  FolderToolRun run(state, folderBusy_);
  item_.checked = true;
  BeginFolderWork(ctx_, "Killing Flashmail Dupes");

  KillFlashmailDupes();

  EndFolderWork(ctx_, "Done Killing Flashmail Dupes");
  item_.checked = false;
  state.SetStatus(Activity::Idle);
}

void DuplicateKiller::ShowProgress(int checked, int count, int killed) {
  ctx_.state.SetStatus("Checking " + std::to_string(checked) + "/" + std::to_string(count) + "  -  Killed " +
                       std::to_string(killed));
}

void DuplicateKiller::KillFlashmailDupes() {
  FlashmailFolder folder(ctx_);
  if (!folder.Find()) {
    ctx_.aol.windows.OpenFlashmailWindow();
    return;
  }
  const int count = folder.Count();
  if (count < 2 || Stopped()) return;

  SteadyPump pump(ctx_.loop);
  std::vector<std::string> subjects;
  subjects.reserve(static_cast<std::size_t>(count));  // never reallocated: `seen` views its texts
  std::unordered_set<std::string_view> seen;
  std::vector<int> duplicates;
  ShowProgress(0, count, 0);
  for (int i = 0; i < count; ++i) {
    subjects.push_back(folder.Subject(i));
    // The insertion reports false for a subject already seen. For subjects A, B, A, B the
    // positions collected are 2 and 3, and the deletions take 3 first, then 2.
    if (!seen.insert(subjects.back()).second) duplicates.push_back(i);
    if (pump.Beat()) {
      if (Stopped()) return;
      ShowProgress(i + 1, count, 0);
    }
  }
  ShowProgress(count, count, 0);
  // The collected positions hold for the list as it was read; a different count means they may now
  // point at other mails.
  if (folder.Count() != count) {
    ReportToolStopped(ctx_, "Status: Stopped Killing Dupes, The Flashmail Changed",
                      "The Flashmail Changed While It Was Being Read. Nothing Was Deleted. ");
    return;
  }

  int killed = 0;
  for (auto at = duplicates.rbegin(); at != duplicates.rend(); ++at) {
    if (pump.Beat()) ShowProgress(count, count, killed);
    // Tested after the beat and straight before the deletion, so a stop that came in meanwhile
    // spares this mail.
    if (Stopped()) return;
    if (!folder.Delete(*at)) {
      ReportToolStopped(ctx_, "Status: Stopped Killing Dupes, AOL Did Not Delete A Mail",
                        "AOL Did Not Delete \"" + subjects[static_cast<std::size_t>(*at)] + "\" At Position " +
                            std::to_string(*at) + ". Killing Dupes Has Stopped And The Flashmail Is Left As It Is. ");
      return;
    }
    ++killed;
  }
  ShowProgress(count, count, killed);
}

}  // namespace torvin
