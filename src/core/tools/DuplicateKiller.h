#pragma once

#include "core/control/ServerContext.h"
#include "core/forms/MenuForm.h"

namespace torvin {

// The menu item `Text32` "Kill Flash Mail Dupes": deletes through the client every mail of the
// Incoming/Saved Mail list whose subject, compared exactly (case and blanks count), is that of a
// mail above it, so that each subject is left once, at its first place. The item's tick shows a
// run under way; choosing the item again stops the run before its next deletion.
//
// The run reads each subject once, then deletes the duplicates from the bottom up (so that the
// positions above stay valid), one deletion each, and checks every deletion in the client's list.
// A deletion the client does not carry out is tried once more; then the run stops, says so, and
// leaves the folder as it is.
class DuplicateKiller {
 public:
  DuplicateKiller(ServerContext& ctx, MenuItem& item, bool& folderBusy)
      : ctx_(ctx), item_(item), folderBusy_(folderBusy) {}

  void Click();
  void KillFlashmailDupes();

 private:
  bool Stopped() const { return !item_.checked || ctx_.loop.Quitting(); }
  void ShowProgress(int checked, int count, int killed);

  ServerContext& ctx_;
  MenuItem& item_;
  bool& folderBusy_;
};

}  // namespace torvin
