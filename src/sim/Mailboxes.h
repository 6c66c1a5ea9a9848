#pragma once

#include <array>
#include <string>
#include <vector>

#include "sim/ClientCore.h"

namespace torvin::sim {

class AolClient;

// The online mailbox and "Mail Waiting to be Sent".
//
// Online mailbox ("AOL Child" "<screen name>'s Online Mailbox", only while signed on):
// "_AOL_TabControl" with three "_AOL_TabPage" children (New Mail, Old Mail, Sent Mail), each
// holding an "_AOL_Tree"; then seven "_AOL_Icon"s, the seventh deleting the selected item (the
// first when none is) of the tab on show, without asking. The lists fill from the host in chunks
// (Latencies::onlineListChunk every onlineListStep). Items: "date\tsender\tsubject"; on the sent
// tab the recipients stand in the sender's place.
//
// "Mail Waiting to be Sent" ("AOL Child"): "_AOL_Tree" and "_AOL_Icon"s (1 Send All, 2 Delete,
// 3 Read); Delete removes the selected item (the first when none is), without asking.
class Mailboxes {
 public:
  static constexpr int kNewMailTab = 0;
  static constexpr int kOldMailTab = 1;
  static constexpr int kSentMailTab = 2;
  static constexpr int kOnlineDeleteIcon = 7;
  static constexpr int kWaitingDeleteIcon = 2;
  static constexpr const char* kWaitingCaption = "Mail Waiting to be Sent";

  explicit Mailboxes(AolClient& client);

  // Opens the online mailbox on `tab` (or turns an open one to it).
  void OpenOnlineMailbox(int tab);
  void OpenMailWaiting();
  void SignedOff();

 private:
  std::vector<Mail>* Folder(int tab);
  void ShowOnline(int tab);
  void RefreshOnline();
  void GrowOnline();
  void DeleteOnline();
  void ShowWaiting();
  void RefreshWaiting();
  void DeleteWaiting();

  ClientCore& core_;
  std::vector<Mail> oldMail_;
  Hwnd online_ = 0;
  std::array<Hwnd, 3> onlineLists_{};
  std::array<size_t, 3> shown_{};
  int tab_ = kNewMailTab;
  bool onlinePending_ = false;
  Hwnd waiting_ = 0;
  Hwnd waitingList_ = 0;
  bool waitingPending_ = false;
};

}  // namespace torvin::sim
