#include "core/tools/OldListCleaner.h"

#include <string>

#include "core/catalogue/CatalogueSubjects.h"
#include "core/tools/FlashmailFolder.h"
#include "core/tools/FolderToolRun.h"
#include "core/tools/SteadyPump.h"

namespace torvin {

namespace {
constexpr const char* kCatalogueMadeRefusal =
    "You Can't Delete Old Lists When The Server Has Made The Lists Already. Refresh And Make New Ones Instead. ";
constexpr const char* kServingRefusal = "You Can't Sort The Flashmail When The Server Is On. ";
}  // namespace

void OldListCleaner::Click() {
  MainState& state = ctx_.state;
  // The catalogue's mail numbers count the folder's items: deleting some would point them at
  // other mails. A refresh deletes the old lists and makes the catalogue anew.
  if (RefusedToStart(ctx_, folderBusy_,
                     {.catalogueMade = kCatalogueMadeRefusal, .serving = kServingRefusal, .refreshIsBusy = true}))
    return;
  FolderToolRun run(state, folderBusy_);
  state.SetStatus("Status: Transfering FlashMail To Server");
  if (ctx_.aol.mailbox.FlashmailWindow() == 0) ctx_.aol.windows.OpenFlashmailWindow();
  LoadSubjects();
  state.SetStatus("Status: Deleting Old Lists");
  DeleteOldLists();
  state.SetStatus(Activity::Idle);
}

void OldListCleaner::LoadSubjects() {
  ListBox& subjects = ctx_.state.List8;
  EventLoop& loop = ctx_.loop;
  const auto readTwoOrMore = [&] {
    subjects.Clear();
    FlashmailFolder folder(ctx_);
    if (folder.Find()) {
      SteadyPump pump(loop);
      const int count = folder.Count();
      for (int i = 0; i < count; ++i) {
        subjects.Add(folder.Subject(i));
        pump.Beat();
      }
    }
    return subjects.Count() >= 2;
  };
  // A folder that stays below two mails is read as it stands.
  ctx_.waiter().Repeat(
      readTwoOrMore, [&] { loop.Pause(1); }, ctx_.timeouts.folderFill, TimeoutReport::Silent());
}

void OldListCleaner::DeleteOldLists() {
  ListBox& subjects = ctx_.state.List8;
  FlashmailFolder folder(ctx_);
  if (!folder.Find()) return;
  if (folder.Count() != subjects.Count()) {
    ReportToolStopped(ctx_, "Status: Stopped Deleting Old Lists, The Flashmail Changed",
                      "The Flashmail Changed While It Was Being Read. Nothing Was Deleted. ");
    return;
  }
  SteadyPump pump(ctx_.loop);
  for (int i = 0; i < subjects.Count();) {
    if (!IsCatalogueMail(subjects.Item(i))) {
      ++i;
      continue;
    }
    pump.Beat();
    if (ctx_.loop.Quitting()) return;
    if (!folder.Delete(i)) {
      ReportToolStopped(ctx_, "Status: Stopped Deleting Old Lists, AOL Did Not Delete A Mail",
                        "AOL Did Not Delete \"" + subjects.Item(i) + "\" At Position " + std::to_string(i) +
                            ". Deleting Old Lists Has Stopped And The Flashmail Is Left As It Is. ");
      return;
    }
    // The next mail has moved up into this place.
    subjects.Remove(i);
  }
}

}  // namespace torvin
