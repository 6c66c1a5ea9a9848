#include "intake/Warnings.h"

#include "intake/RequestQueues.h"
#include "util/Numeric.h"
#include "util/Text.h"

namespace torvin {

namespace {

// The index of the chatter's entry in Warning (name part equal, letter case kept); -1 when none.
int FindWarning(const ListBox& warnings, const std::string& who) {
  for (int i = 0; i < warnings.Count(); ++i) {
    if (EntryName(warnings.Item(i)) == who) return i;
  }
  return -1;
}

// One pass, so that banning a chatter who holds most of a full queue does not stall the program.
void RemoveMailRequestsOf(ListBox& mails, const std::string& who) {
  mails.RemoveIf([&who](const std::string& entry) { return EqualsNoCase(EntryName(entry), who); });
}

void Ban(MainState& main, const BanRules& rules) {
  const std::string& who = main.OldWho;
  main.chatQueue.Append(who + ", You Are Now Banned!");
  main.List4.Add(who);
  if (rules.removePendingWhenBanned) RemoveMailRequestsOf(main.List1, who);
}

void Warn(MainState& main, long long left) {
  const std::string& who = main.OldWho;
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

bool CheckDuplicate(MainState& main, const BanRules& rules, const ListBox& list, std::string_view entry) {
  if (!ListContains(list, entry)) return false;
  if (!rules.banForDuplicates) return true;

  int at = FindWarning(main.Warning, main.OldWho);
  long long left = MistakesBeforeBan(rules);
  if (at >= 0) {
    // Entries are written here with whole numbers of at least 1; "1" means this is the last.
    left = RoundHalfEven(NumericValue(StripSpaces(EntryValue(main.Warning.Item(at)))));
    main.Warning.Remove(at);
  }
  if (left <= 1) {
    Ban(main, rules);
  } else {
    Warn(main, left - 1);
  }
  return true;
}

}  // namespace torvin
