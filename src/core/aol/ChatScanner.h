#pragma once

#include <functional>
#include <string>

namespace torvin {

// Watches the chat room the client is in and reports every new line of it, in order. Several
// scanners may run at once, each with its own subscriber.
class ChatScanner {
 public:
  virtual ~ChatScanner() = default;
  // From now on one ChatLine arrives for each new line of the room.
  virtual void ScanOn() = 0;
  // No further ChatLine until the next ScanOn. Lines said meanwhile are never reported.
  virtual void ScanOff() = 0;
  virtual bool Scanning() const = 0;

  // The chatter's screen name and the text of the line as typed.
  std::function<void(const std::string& screenName, const std::string& text)> ChatLine;
};

}  // namespace torvin
