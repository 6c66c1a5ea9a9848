#pragma once

#include "core/control/ServerContext.h"

namespace torvin {

// The menu item `Text41` "Delete Old Lists": deletes through the client every mail of the
// Incoming/Saved Mail list whose subject holds the catalogue marker (same letter case), so that
// the folder holds only the mails the server hands out. Refused while the server is on, and while
// a refresh or another tool works on the folder. The
// subjects are read into `List8`, which keeps matching the client's list as mails go; every
// deletion is checked in the client's list, tried once more when the client did not carry it out,
// and then the cleaner stops, says so and leaves the folder as it is. The folder window stays open.
class OldListCleaner {
 public:
  OldListCleaner(ServerContext& ctx, bool& folderBusy) : ctx_(ctx), folderBusy_(folderBusy) {}

  void Click();

 private:
  // Fills `List8` with the folder's subjects, reading again (a second apart) while the window has
  // not yet shown two, for at most `timeouts.folderFill`: a folder of one mail or none ends too.
  void LoadSubjects();
  void DeleteOldLists();

  ServerContext& ctx_;
  bool& folderBusy_;
};

}  // namespace torvin
