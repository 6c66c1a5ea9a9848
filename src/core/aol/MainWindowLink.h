#pragma once

#include <string>

#include "core/winsys/WindowSystem.h"

namespace torvin {

// The status line while the client's program is not running, or runs but is not signed on.
inline constexpr const char* kStatusNoClient = "Status: Waiting For AOL To Start";
inline constexpr const char* kStatusSignedOff = "Status: Waiting For AOL To Sign On";
// The status line while a mail is forwarded; it holds back the chat output.
inline constexpr const char* kStatusSendingMail = "Status: Sending Mail";

// What the client's automation needs of the server's main window, and nothing more: its status
// line and how chat lines are dressed. The
// main window implements it.
class MainWindowLink {
 public:
  virtual void SetStatus(std::string text) = 0;
  // The decoration said before every chat line.
  virtual const std::string& ChatDecoration() const = 0;

 protected:
  ~MainWindowLink() = default;
};

}  // namespace torvin
