#pragma once

#include <string>

#include "sim/ClientCore.h"

namespace torvin::sim {

class AolClient;

// "Incoming/Saved Mail" and the read-mail windows.
//
// "Incoming/Saved Mail" ("AOL Child"): "_AOL_Tree" with one item per mail of the folder, top
// first, item text "date\tsender\tsubject", item data the mail's record (Mail::record); then
// "_AOL_Icon"s: 1 Read, 2 Rename, 3 Search, 4 Delete. Enter on the list (or Read) opens the
// selected mail. Delete asks in the "#32770" "America Online" box ("&Yes", "&No"); "&Yes" removes
// the item it was asked about. The list is complete when the window opens, unless
// Faults::slowFolderFill makes it fill in chunks.
//
// The list moves mails by dragging: the button going down on it selects the row under the
// pointer and holds the mail selected; while it is held, LB_SETCURSEL and the Down key move the
// selection; the button going up over a row moves the selected mail to that row, the mails
// between shifting by one. The pointer's row is its y (the high word of lParam) over kRowHeight,
// so a drag that goes up at (0, 0) brings the selected mail to the top. Down also moves the
// selection when no drag is under way. Faults::ignoredChanges makes moves and deletions fail.
//
// A read-mail window ("AOL Child" captioned with the subject): "_AOL_Static" header, one
// "RICHCNTL" (the mail with its headers), ten "_AOL_Icon"s, the eighth forwarding.
class MailWindows {
 public:
  static constexpr int kDeleteIcon = 4;
  static constexpr int kForwardIcon = 8;
  static constexpr const char* kFlashmailCaption = "Incoming/Saved Mail";
  static constexpr int kRowHeight = 16;  // pixels

  explicit MailWindows(AolClient& client);

  // Opens the folder window after the window latency; nothing when it is open.
  void OpenFlashmail();
  // Closes the folder window, as its close box does; nothing when it is not open.
  void CloseFlashmail();

 private:
  void ShowFlashmail();
  void Refresh();
  void GrowSlowly();
  bool OnListMessage(const Message& message);
  int RowAt(std::intptr_t lParam) const;
  void SelectNext();
  void Drop(int row);
  void OpenSelected();
  void AskDelete();
  void Delete(const std::string& asked, int selected);
  void OpenRead(int index);

  AolClient& client_;
  ClientCore& core_;
  Hwnd window_ = 0;
  Hwnd list_ = 0;
  bool pending_ = false;
  size_t shown_ = 0;  // items on show while the list fills
  bool filling_ = false;
  bool dragging_ = false;
  int movesAsked_ = 0;  // over the client's life, for Faults::ignoredChanges
  int deletionsAsked_ = 0;
  std::uint32_t nextRecord_ = 0x00A10040;
};

}  // namespace torvin::sim
