#pragma once

#include <string>

#include "sim/ClientCore.h"

namespace torvin::sim {

class AolClient;

// What the address box does with its text while signed on, after the keyword latency:
// "aol://2719:2-2-" + room enters that room; "aol://9293:" + screen name opens "Send Instant
// Message" for that name. Other keywords are noted and do nothing.
//
// "Send Instant Message" ("AOL Child"): "_AOL_Edit" recipient, "_AOL_FontCombo", "_AOL_Combobox",
// "RICHCNTL" message and "_AOL_Icon"s, the ninth sending. Sent to "$IM_OFF" or "$IM_ON" it turns
// instant messages off or on and confirms in the "#32770" "America Online" box (the window stays);
// to a member in the room it is delivered and the window closes; to anyone else the box says the
// member is not signed on.
class Keywords {
 public:
  static constexpr int kSendIcon = 9;

  explicit Keywords(AolClient& client) : client_(client) {}

  void Run(const std::string& typed);
  bool imsOff() const { return imsOff_; }
  void SignedOff();

 private:
  void OpenInstantMessage(const std::string& recipient);
  void SendInstantMessage(Hwnd window, Hwnd to, Hwnd text);

  AolClient& client_;
  bool imsOff_ = false;
};

}  // namespace torvin::sim
