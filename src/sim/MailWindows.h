#pragma once

#include <string>

#include "sim/ClientCore.h"

namespace torvin::sim {

class AolClient;

// "Incoming/Saved Mail" and the read-mail windows.
//
// "Incoming/Saved Mail" ("AOL Child"): "_AOL_Tree" with one item per mail of the folder, top
// first, item text "date\tsender\tsubject"; then "_AOL_Icon"s: 1 Read, 2 Rename, 3 Search,
// 4 Delete. Enter on the list (or Read) opens the selected mail. Delete asks in the "#32770"
// "America Online" box ("&Yes", "&No"); "&Yes" removes the item it was asked about. The list is
// complete when the window opens, unless Faults::slowFolderFill makes it fill in chunks.
//
// A read-mail window ("AOL Child" captioned with the subject): "_AOL_Static" header, one
// "RICHCNTL" (the mail with its headers), ten "_AOL_Icon"s, the eighth forwarding.
class MailWindows {
 public:
  static constexpr int kDeleteIcon = 4;
  static constexpr int kForwardIcon = 8;
  static constexpr const char* kFlashmailCaption = "Incoming/Saved Mail";

  explicit MailWindows(AolClient& client);

  // Opens the folder window after the window latency; nothing when it is open.
  void OpenFlashmail();

 private:
  void ShowFlashmail();
  void Refresh();
  void GrowSlowly();
  void OpenSelected();
  void AskDelete();
  void OpenRead(int index);

  AolClient& client_;
  ClientCore& core_;
  Hwnd window_ = 0;
  Hwnd list_ = 0;
  bool pending_ = false;
  size_t shown_ = 0;      // items on show while the list fills
  bool filling_ = false;
};

}  // namespace torvin::sim
