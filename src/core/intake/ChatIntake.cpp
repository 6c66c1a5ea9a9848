#include "core/intake/ChatIntake.h"

#include <string_view>

#include "core/intake/Entries.h"
#include "core/util/Numeric.h"
#include "core/util/Text.h"

namespace torvin {

namespace {

// A text shorter than the prefix gives a shorter piece, which compares unequal.
bool StartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

}  // namespace

ChatIntake::ChatIntake(MainState& main, MenuForm& menu, std::function<BanRules()> banRules, ServingRecord& record,
                       Log& log)
    : main_(main), menu_(menu), banRules_(std::move(banRules)), record_(record), log_(log) {}

bool ChatIntake::Queue(RequestKind kind, const std::string& who, Request request) {
  RequestQueue& queue = main_.QueueOf(kind);
  const std::string entry = request.Entry();
  if (queue.Add(std::move(request))) return true;
  log_.Write("The request \"" + entry + "\" was not queued: the " + RequestKindName(kind) + " queue holds " +
             std::to_string(queue.Count()) + " requests, as many as it can");
  main_.chatQueue.Append(who + kQueueFullReply);
  return false;
}

bool ChatIntake::IsDuplicate(const std::string& who, const RequestQueue& queue, std::string_view entry) {
  // The ban options are read only for a duplicate: reading them may load their window.
  if (!queue.Contains(entry)) return false;
  return CheckDuplicate(main_, banRules_ ? banRules_() : BanRules{}, record_, who, queue, entry);
}

void ChatIntake::ChatLine(const std::string& screenName, const std::string& text) {
  if (main_.banned.Contains(screenName)) return;
  const std::string upper = ToUpper(text);
  const std::string handle = ToUpper(main_.User.Text());
  if (!StartsWith(upper, "/" + handle)) return;
  main_.OldWho = screenName;
  // A command may queue work: a serving loop resting for want of it takes it up at once.
  main_.Req.Wake();

  // Character 1 is "/", the handle follows, then one separator of any kind, then the command.
  const std::size_t commandAt = CharCount(handle) + 2;
  const std::string command = CharSubstr(upper, commandAt);
  const std::size_t argumentAt = commandAt + 5;  // after "SEND " or "FIND "
  if (StartsWith(command, "SEND ")) {
    Send(screenName, CharSubstr(upper, argumentAt));
  } else if (StartsWith(command, "FIND ")) {
    Find(screenName, CharSubstr(upper, argumentAt));
  }
}

void ChatIntake::Send(const std::string& who, const std::string& argument) {
  const int catalogueSize = main_.List5.Count();
  if (IsNumeric(argument)) {
    const double number = NumericValue(argument);
    if (number >= 0 && number <= catalogueSize - 1) {
      if (argument.find(',') != std::string::npos) return;
      const auto mail = static_cast<int>(RoundHalfEven(number));
      Request request{ToLower(who), ToLower(argument), std::string(main_.List5.Item(mail))};
      if (!IsDuplicate(who, main_.mailQueue, request.Entry())) Queue(RequestKind::Mail, who, std::move(request));
      return;
    }
  }
  if (argument == "STATUS") {
    SendStatus(who);
  } else if (argument == "LIST") {
    Request request{ToLower(who), "list", {}};
    if (!IsDuplicate(who, main_.listQueue, request.Entry())) Queue(RequestKind::List, who, std::move(request));
  } else if (argument.find('-') != std::string::npos) {
    SendRange(who, argument);
  }
}

void ChatIntake::SendStatus(const std::string& who) {
  int mine = 0;
  for (const Request& request : main_.mailQueue.Requests()) {
    // Letter case is ignored because the queued names are in lower case, while this one is as the
    // chat gave it.
    if (EqualsNoCase(request.who, who)) ++mine;
  }
  main_.chatQueue.Append(who + ", You Have " + std::to_string(mine) + " Requests Pending!");
  main_.chatQueue.Append("[" + std::to_string(main_.mailQueue.Count()) + "] Commands & [" +
                         std::to_string(main_.listQueue.Count()) + "] Lists Pending!");
}

void ChatIntake::SendRange(const std::string& who, const std::string& argument) {
  const std::size_t dash = argument.find('-');
  const std::string_view first = std::string_view(argument).substr(0, dash);
  const std::string_view last = std::string_view(argument).substr(dash + 1);
  if (!IsNumeric(first) || !IsNumeric(last)) {
    main_.chatQueue.Append(who + ", Invalid Block Size!");
    return;
  }
  const long long lo = RoundHalfEven(NumericValue(first));
  const long long hi = RoundHalfEven(NumericValue(last));
  if (lo > hi) {
    main_.chatQueue.Append(who + ", Invalid Block Size!");
    return;
  }
  if (lo < 0 || hi > main_.List5.Count() - 1) return;

  // Both ends lie in the catalogue, so hi - lo is small and cannot overflow.
  if (menu_.EnableMaxBlocks.checked && hi - lo > main_.blockLimit.Value()) {
    main_.chatQueue.Append(who + ", Exceeded Block Limit! [" + main_.blockLimit.Text() + "]");
    return;
  }
  const std::string name = ToLower(who);
  for (long long n = lo; n <= hi; ++n) {
    Request request{name, std::to_string(n), std::string(main_.List5.Item(static_cast<int>(n)))};
    if (IsDuplicate(who, main_.mailQueue, request.Entry())) return;
    if (!Queue(RequestKind::Mail, who, std::move(request))) return;
  }
}

void ChatIntake::Find(const std::string& who, const std::string& searchText) {
  if (!menu_.EnableFinds.checked) return;
  Request request{who, searchText, {}};
  if (IsDuplicate(who, main_.findQueue, request.Entry())) return;
  Queue(RequestKind::Find, who, std::move(request));
}

void SubscribeChatIntake(ChatScanner& scanner, ChatIntake& intake) {
  scanner.ChatLine = [&intake](const std::string& screenName, const std::string& text) {
    intake.ChatLine(screenName, text);
  };
}

}  // namespace torvin
