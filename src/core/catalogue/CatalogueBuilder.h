#pragma once

#include <string>

#include "core/aol/Outcome.h"
#include "core/catalogue/CatalogueSubjects.h"
#include "core/control/ServerContext.h"

namespace torvin {

// The `Refresher` button: reads the flashmail's subjects into `List5`, reuses or deletes the
// catalogue mails of an earlier refresh, writes a new catalogue when needed (numbered lists of
// `ListSize` subjects, mailed to the server itself and fetched with Automatic AOL), sets
// `ListTotal` and enables `Start` once the folder is seen to hold that catalogue.
//
// A refresh is refused while the server is serving (the serving loop reads `List5` and
// `ListTotal`), and a press while a refresh runs does nothing: the button is disabled meanwhile,
// and so is `Start`.
inline constexpr const char* kStatusListsNotMade = "Status: The Lists Do Not Match The Flashmail";
inline constexpr const char* kListsNotMadeText =
    "The Lists Do Not Match Your Incoming/Saved Mail, So Nothing Can Be Served From Them. Refresh Again To Make New "
    "Ones.";

class CatalogueBuilder {
 public:
  explicit CatalogueBuilder(ServerContext& ctx) : ctx_(ctx) {}

  void Click();
  void Refresh();

 private:
  // Waits for the open folder window's list; false (and logged) when it never came.
  bool WaitForFolder();
  // Waits for the folder's list to be full, then loads its subjects into a cleared `List5`.
  void LoadSubjects();
  // LoadSubjects, read again once a client that stopped answering answers; false when the client
  // did not answer, so that `List5` says nothing of the folder.
  bool ReadFolder();
  // Ends a refresh that could not be done: the status says why (naming a client that is gone or
  // signed off), the log and a box tell the operator. Start stays disabled.
  void Stop(const std::string& status, const std::string& text);
  // Ends a refresh that has nothing to serve: the status goes back to idle and the operator is
  // told why in a box.
  void GiveUp(const std::string& text);
  // Asks the operator whether the old lists the folder holds are used again.
  BoxAnswer AskToReuseOldLists(int oldLists);
  // Takes the catalogue mails out of `List5`; their number.
  int RemoveOldLists();
  void ReuseOldLists();
  void DeleteOldLists();
  // Deletes the folder's item `index`, answering the client's confirmation; false when it stays.
  bool DeleteFolderItem(Hwnd list, Hwnd deleteIcon, int index);
  // Ends a refresh when the folder has no room for the lists it would write.
  bool RoomForLists();
  void MakeNewLists();
  // Writes the next list and counts it once the client took it; false (the refresh stopped, with
  // nothing counted) when it did not.
  bool MailList(const std::string& body);
  // Whether the folder holds the catalogue as it will be served; when it does not, says so.
  bool CheckCatalogue();
  // Ends a refresh whose catalogue the folder does not hold: nothing is announced, `ListTotal` is
  // 0, the log says `why` and the operator is told in the status line and a box; Start stays
  // disabled until a refresh succeeds.
  void NotServable(const std::string& why);
  void MinimizeFolder();

  ServerContext& ctx_;
};

}  // namespace torvin
