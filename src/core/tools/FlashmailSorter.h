#pragma once

#include <string>
#include <vector>

#include "core/control/ServerContext.h"
#include "core/tools/FlashmailFolder.h"

namespace torvin {

// The menu item `Text31` "Flashmail Sorter": puts the client's Incoming/Saved Mail list in
// alphabetical order of subjects (see SortedFlashmailOrder) by moving one mail at a time to the
// top, before any catalogue is made from it.
//
// The sort reads each subject once, moves only the mails that must move (the fewest moves to the
// top there are) and checks after every move that the client made it. A move the client does not
// make is tried once more; then the sort stops, says so, and leaves the folder as it is. The
// program's events keep running throughout.
class FlashmailSorter {
 public:
  FlashmailSorter(ServerContext& ctx, bool& folderBusy) : ctx_(ctx), folderBusy_(folderBusy) {}

  // The item's click: refused while another tool changes the folder or once a catalogue is made;
  // otherwise the room is told, instant messages are off for the sort, and the folder window is
  // closed at the end.
  void Click();
  // Sorts the open (or opened) flashmail window; returns early when there is no client, fewer
  // than two mails, nothing to move, or a move failed.
  void Sort();

 private:
  // Reads every item; false when the run must stop (the program is ending, the folder changed).
  bool Collect(FlashmailFolder& folder, int count, std::vector<FlashmailFolder::Item>& items);

  ServerContext& ctx_;
  bool& folderBusy_;
};

}  // namespace torvin
