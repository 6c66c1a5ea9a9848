#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/aol/ChatScanner.h"
#include "core/control/MainState.h"
#include "core/control/ServingRecord.h"
#include "core/forms/MenuForm.h"
#include "core/intake/Warnings.h"
#include "core/winsys/Log.h"

namespace torvin {

// Turns the room's lines into queued requests and replies. A command is "/", the server's handle
// (the main window's `User`), any one separator character, and then, letter case ignored:
//   send n      one mail (n a number of the catalogue List5)     -> mailQueue "name - n"
//   send a-b    mails a to b, within the block limit             -> mailQueue, one request each
//   send list   the catalogue                                    -> listQueue "name - list"
//   send status how many requests are pending                    -> a reply
//   find text   a search of the mail subjects (when enabled)     -> findQueue "Name - TEXT"
// Anything else, lines of banned chatters and duplicates are dropped without a reply (a
// duplicate may earn a warning or a ban). A request its queue has no room for (a queue holds
// 32,767) is answered kQueueFullReply and logged; of a range, what was queued before stays. The
// handler never waits and keeps no state of its own; it sets `OldWho` to the sender of every line
// addressed to the handle.
inline constexpr const char* kQueueFullReply = ", Too Many Requests Pending! Ask Again Later!";

class ChatIntake {
 public:
  // `banRules` gives the current ban options; it is asked each time a request is a duplicate.
  // `record` hears of the requests a ban drops; `log` of every request a full queue turned away.
  ChatIntake(MainState& main, MenuForm& menu, std::function<BanRules()> banRules, ServingRecord& record, Log& log);

  void ChatLine(const std::string& screenName, const std::string& text);

 private:
  void Send(const std::string& who, const std::string& argument);
  void SendStatus(const std::string& who);
  void SendRange(const std::string& who, const std::string& argument);
  void Find(const std::string& who, const std::string& searchText);
  bool IsDuplicate(const std::string& who, const RequestQueue& queue, std::string_view entry);
  // Appends the request to the queue of `kind`; when it is full, answers `who` (the screen name as
  // received) and logs instead, and gives false.
  bool Queue(RequestKind kind, const std::string& who, Request request);

  MainState& main_;
  MenuForm& menu_;
  std::function<BanRules()> banRules_;
  ServingRecord& record_;
  Log& log_;
};

// Hands every line the scanner reports to the intake. The intake must outlive the subscription.
void SubscribeChatIntake(ChatScanner& scanner, ChatIntake& intake);

}  // namespace torvin
