#pragma once

#include <string>

#include "core/control/Announcements.h"
#include "core/control/ServerContext.h"
#include "core/tools/OperatorBox.h"
#include "core/winsys/WindowOps.h"

namespace torvin {

// The refusal of a tool that finds another one changing the flashmail.
inline constexpr const char* kFolderToolBusy = "Another Flashmail Tool Is Running, Wait Until It Is Done. ";
// The refusal of the sorter and the duplicate killer once a catalogue is made.
inline constexpr const char* kSortRefusedForCatalogue =
    "You Can't Sort The Flashmail When The Server Has Made The Lists Already. ";

// Whether a catalogue has been made, or is being made, from the flashmail as it stands.
// Reordering or deleting mails then would renumber the mails the catalogue lists.
inline bool CatalogueMade(const MainState& state) { return state.Catalogue() != CatalogueStage::None; }

// Whether the flashmail is being worked on: a tool changes it (`folderBusy`) or a refresh reads it.
inline bool FolderAtWork(const MainState& state, bool folderBusy) {
  return folderBusy || state.Catalogue() == CatalogueStage::BeingMade;
}

// What a tool that changes the flashmail refuses to start for, beyond another such tool at work
// (kFolderToolBusy); each refusal is told in an "ERROR" box.
struct FolderToolRefusals {
  // Told when a catalogue has been made or is being made (CatalogueMade).
  const char* catalogueMade;
  // Told while the server is on, before the catalogue is asked about; none when a server that is
  // on is refused by the catalogue's refusal.
  const char* serving = nullptr;
  // Whether a refresh under way counts as another tool at work on the folder (it reads and
  // deletes old lists itself) rather than as a catalogue being made.
  bool refreshIsBusy = false;
};

// The opening of every tool that changes the flashmail: tells the first refusal that applies
// (another tool at work, then the server on, then a catalogue made) and gives true; gives false,
// telling nothing, when the tool may start.
bool RefusedToStart(ServerContext& ctx, bool folderBusy, const FolderToolRefusals& refusals);

// One run of a tool that changes the flashmail. For its length the other such tools refuse to
// start (`busy`), and `Refresher` is disabled, so that no catalogue is built from a folder whose
// mails are moving (a tool runs only while there is no catalogue, so `Start` is disabled
// throughout); both are restored at its end.
class FolderToolRun {
 public:
  FolderToolRun(MainState& state, bool& busy) : state_(state), busy_(busy), refresher_(state.Refresher.Enabled()) {
    busy_ = true;
    state_.Refresher.SetEnabled(false);
  }
  ~FolderToolRun() {
    state_.Refresher.SetEnabled(refresher_);
    busy_ = false;
  }
  FolderToolRun(const FolderToolRun&) = delete;
  FolderToolRun& operator=(const FolderToolRun&) = delete;

 private:
  MainState& state_;
  bool& busy_;
  const bool refresher_;
};

// How the sorter and the duplicate killer begin and end their work on the folder: the room is
// told, the flashmail window is open and instant messages are off while they work; at the end the
// room is told again, the window is closed and instant messages are back on.
inline void BeginFolderWork(ServerContext& ctx, const std::string& notice) {
  ctx.state.chatQueue.Append(ServerNotice(notice));
  ctx.aol.windows.OpenFlashmailWindow();
  ctx.loop.Pause(1);
  ctx.aol.session.ImsOff();
  ctx.loop.Pause(2);
}
inline void EndFolderWork(ServerContext& ctx, const std::string& notice) {
  ctx.state.chatQueue.Append(ServerNotice(notice));
  WindowSystem& ws = ctx.ws();
  CloseWindow(ws, FindChildByTitle(ws, ctx.aol.windows.Mdi(), "Incoming/Saved Mail"));
  ctx.aol.session.ImsOn();
}

// A tool that stops because the client did not carry out a change (or the folder changed under
// it) says so in the status line, the log and a box, and leaves the folder as it is.
inline void ReportToolStopped(ServerContext& ctx, const std::string& status, const std::string& box) {
  ctx.state.SetStatus(status);
  ctx.log.Write(box);
  OperatorBox(ctx, "ERROR", box);
}

}  // namespace torvin
