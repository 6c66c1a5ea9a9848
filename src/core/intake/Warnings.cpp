#include "core/intake/Warnings.h"

#include "core/intake/DropMailRequests.h"
#include "core/intake/Entries.h"
#include "core/util/Numeric.h"
#include "core/util/Text.h"

namespace torvin {

namespace {

// The index of the chatter's entry in Warning (name part equal, letter case kept); -1 when none.
int FindWarning(const ListBox& warnings, const std::string& who) {
  for (int i = 0; i < warnings.Count(); ++i) {
    if (EntryName(warnings.Item(i)) == who) return i;
  }
  return -1;
}

void Ban(MainState& main, const BanRules& rules, ServingRecord& record, const std::string& who) {
  main.chatQueue.Append(who + ", You Are Now Banned!");
  main.banned.Add(who);
  if (rules.removePendingWhenBanned) DropMailRequestsOf(main.mailQueue, who, record);
}

void Warn(MainState& main, const std::string& who, long long left) {
  const std::string count = std::to_string(left);
  main.Warning.Add(who + " - " + count);
  main.chatQueue.Append(who + ", You have [" + count + "] Warnings Left!");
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

  int at = FindWarning(main.Warning, who);
  long long left = MistakesBeforeBan(rules);
  if (at >= 0) {
    // Entries are written here with whole numbers of at least 1; "1" means this is the last.
    left = RoundHalfEven(NumericValue(StripSpaces(EntryValue(main.Warning.Item(at)))));
    main.Warning.Remove(at);
  }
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
