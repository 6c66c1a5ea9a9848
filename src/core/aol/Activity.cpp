#include "core/aol/Activity.h"

namespace torvin {

const char* StatusText(Activity activity) {
  switch (activity) {
    case Activity::Idle:
      return "Status: Idle";
    case Activity::ClientNotRunning:
      return "Status: Waiting For AOL To Start";
    case Activity::ClientSignedOff:
      return "Status: Waiting For AOL To Sign On";
    case Activity::SendingMail:
      return "Status: Sending Mail";
    case Activity::FindingRequested:
      return "Status: Finding Requested";
    case Activity::SendingFindRequest:
      return "Status: Sending Find Request";
    case Activity::ScrollingBot:
      return "Status: Scrolling Bot...";
    case Activity::ScrollingStats:
      return "Status: Scrolling Stats...";
    case Activity::SendingToChatroom:
      return "Status: Sending To Chatroom";
    case Activity::DeletingSentMail:
      return "Status: Deleting Sent Mail...";
    case Activity::Other:
      break;
  }
  return "";
}

bool WaitsForRoom(Activity activity) {
  switch (activity) {
    case Activity::SendingMail:
    case Activity::FindingRequested:
    case Activity::SendingFindRequest:
    case Activity::ScrollingBot:
    case Activity::ScrollingStats:
    case Activity::SendingToChatroom:
    case Activity::DeletingSentMail:
      return true;
    case Activity::Idle:
    case Activity::ClientNotRunning:
    case Activity::ClientSignedOff:
    case Activity::Other:
      break;
  }
  return false;
}

}  // namespace torvin
