// Feeds arbitrary chat lines to the intake under settings taken from the input, and checks after
// every line that the queues stay sound.
//
// Input layout: four setting bytes, then records separated by '\n', each "screen name" TAB "line"
// (a record without a TAB is a line from "Bob"). Screen names never hold "-" (the client allows
// none, and the entries "name - value" rely on it), so a "-" in a name becomes "_".
//   byte 0: bit 0 ban for duplicates, bit 1 remove pending when banned, bit 2 max blocks,
//           bit 3 finds enabled, bit 4 a handle with a non-ASCII letter
//   byte 1: the number of mistakes (0-11), or a word when above 11
//   byte 2: the block limit (0-200), or a word when above 200
//   byte 3: the catalogue size

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "core/control/MainState.h"
#include "core/forms/MenuForm.h"
#include "core/intake/ChatIntake.h"
#include "core/intake/Entries.h"
#include "core/util/Numeric.h"
#include "core/util/Text.h"
#include "core/winsys/Clock.h"
#include "core/winsys/EventLoop.h"
#include "core/winsys/Log.h"

namespace {

using namespace torvin;

void Require(bool condition) {
  if (!condition) std::abort();
}

// No list is over its capacity, and no request queue holds the same request twice.
void CheckQueues(const MainState& main) {
  for (const ListBox* list : {&main.List1, &main.List2, &main.List3, &main.List4, &main.Warning}) {
    Require(list->Count() <= ListBox::kMaxItems);
  }
  for (const ListBox* queue : {&main.List1, &main.List2, &main.List3}) {
    std::set<std::string> folded;
    for (const std::string& entry : queue->Items()) Require(folded.insert(ToLower(entry)).second);
  }
}

// Every queued mail is a mail of the catalogue, and every warning leaves at least one.
void CheckEntries(const MainState& main) {
  for (const std::string& entry : main.List1.Items()) {
    const double number = EntryNumber(entry);
    Require(number >= 0 && number <= main.List5.Count() - 1);
  }
  std::set<std::string> warned;
  for (const std::string& entry : main.Warning.Items()) {
    const std::string left = StripSpaces(EntryValue(entry));
    Require(IsNumeric(left) && NumericValue(left) >= 1 && std::floor(NumericValue(left)) == NumericValue(left));
    Require(warned.insert(EntryName(entry)).second);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 4) return 0;
  const std::uint8_t flags = data[0], mistakes = data[1], blockSize = data[2], catalogue = data[3];
  std::string_view rest(reinterpret_cast<const char*>(data) + 4, size - 4);

  auto clock = MakeVirtualClock();
  EventLoop loop{*clock};
  MainState main{loop};
  MenuForm menu;
  BanRules rules{(flags & 1) != 0, (flags & 2) != 0, mistakes <= 11 ? std::to_string(mistakes) : "many"};
  main.User.SetText((flags & 16) ? "S\u00EBv" : "Srv");
  main.blockLimit.Set(blockSize);
  menu.EnableMaxBlocks.checked = (flags & 4) != 0;
  menu.EnableFinds.checked = (flags & 8) != 0;
  for (int i = 0; i < catalogue; ++i) main.List5.Add("Mail " + std::to_string(i));
  NoServingRecord record;
  NullLog log;
  ChatIntake intake{main, menu, [&rules] { return rules; }, record, log};

  while (!rest.empty()) {
    const std::size_t end = rest.find('\n');
    const std::string_view record = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
    const std::size_t tab = record.find('\t');
    std::string who = tab == std::string_view::npos ? "Bob" : std::string(record.substr(0, tab));
    for (char& c : who) {
      if (c == '-') c = '_';
    }
    const std::string line(tab == std::string_view::npos ? record : record.substr(tab + 1));

    const int repliesBefore = main.chatQueue.Count();
    intake.ChatLine(who, line);
    Require(main.chatQueue.Count() - repliesBefore <= 2);
    CheckQueues(main);
  }
  CheckEntries(main);
  return 0;
}
