#include "core/intake/Warnings.h"

#include "core/intake/DropMailRequests.h"
#include "core/intake/Entries.h"
#include "core/util/Numeric.h"
#include "core/util/Text.h"

namespace torvin {

namespace {

void Ban(MainState& main, const BanRules& rules, ServingRecord& record, const std::string& who) {
  main.chatQueue.Append(who + ", You Are Now Banned!");
  main.banned.Add(who);
  if (rules.removePendingWhenBanned) DropMailRequestsOf(main.mailQueue, who, record);
}

void Warn(MainState& main, const std::string& who, long long left) {
  main.warningsLeft.Leave(who, left);
  main.chatQueue.Append(who + ", You have [" + std::to_string(left) + "] Warnings Left!");
}

}  // namespace

long long MistakesBeforeBan(const BanRules& rules) {
  if (!IsNumeric(rules.mistakes)) return 3;
  long long n = RoundHalfEven(NumericValue(rules.mistakes));
  return n < 1 ? 1 : n;
}

namespace {

// A duplicate request came from `who`: a mistake, when duplicates count as mistakes.
bool NoteDuplicate(MainState& main, const BanRules& rules, ServingRecord& record, const std::string& who) {
  if (!rules.banForDuplicates) return true;

  // A chatter already warned has at least 1 left; 1 means this mistake is his last.
  const long long left = main.warningsLeft.Take(who).value_or(MistakesBeforeBan(rules));
  if (left <= 1) {
    Ban(main, rules, record, who);
  } else {
    Warn(main, who, left - 1);
  }
  return true;
}

}  // namespace

bool CheckDuplicate(MainState& main, const BanRules& rules, ServingRecord& record, const std::string& who,
                    const ListBox& list, std::string_view entry) {
  return ListContains(list, entry) && NoteDuplicate(main, rules, record, who);
}

bool CheckDuplicate(MainState& main, const BanRules& rules, ServingRecord& record, const std::string& who,
                    const RequestQueue& queue, std::string_view entry) {
  return queue.Contains(entry) && NoteDuplicate(main, rules, record, who);
}

}  // namespace torvin
