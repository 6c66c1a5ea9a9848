#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/intake/ChatIntake.h"
#include "intake/IntakeTest.h"

namespace torvin {
namespace {

using Texts = std::vector<std::string>;

struct Line {
  const char* who;
  const char* text;
};

// One conversation with the server "Srv" and what it leaves queued and said.
struct GrammarCase {
  const char* name;
  std::vector<Line> lines;
  Texts mails = {};    // List1
  Texts lists = {};    // List2
  Texts finds = {};    // List3
  Texts replies = {};  // ChatQueue
  int catalogue = 10;
  bool maxBlocks = true;
  int blockLimit = 10;
  bool finds_enabled = true;
};

class GrammarTest : public IntakeTest, public ::testing::WithParamInterface<GrammarCase> {};

TEST_P(GrammarTest, QueuesAndReplies) {
  const GrammarCase& c = GetParam();
  SetCatalogue(c.catalogue);
  menu.EnableMaxBlocks.checked = c.maxBlocks;
  main.blockLimit.Set(c.blockLimit);
  menu.EnableFinds.checked = c.finds_enabled;
  for (const Line& line : c.lines) intake.ChatLine(line.who, line.text);
  EXPECT_EQ(Items(main.List1), c.mails);
  EXPECT_EQ(Items(main.List2), c.lists);
  EXPECT_EQ(Items(main.List3), c.finds);
  EXPECT_EQ(Replies(), c.replies);
}

// Both ends are included: 2 to 4 gives three entries.
Texts Range(const std::string& name, int lo, int hi) {
  Texts entries;
  for (int n = lo; n <= hi; ++n) entries.push_back(name + " - " + std::to_string(n));
  return entries;
}

const GrammarCase kGrammar[] = {
    // The prefix and the separator.
    {"UpperCase", {{"Bob", "/SRV SEND 5"}}, {"bob - 5"}},
    {"LowerCase", {{"Bob", "/srv send 5"}}, {"bob - 5"}},
    {"AnySeparator", {{"Bob", "/srv_send 5"}}, {"bob - 5"}},
    {"WideSeparator", {{"Bob", "/srv\u00B7send 5"}}, {"bob - 5"}},
    {"LongerHandle", {{"Bob", "/srvx send 5"}}},
    {"NoSlash", {{"Bob", "srv send 5"}}},
    {"LeadingBlank", {{"Bob", " /srv send 5"}}},
    {"HandleAlone", {{"Bob", "/srv"}}},
    {"SendAlone", {{"Bob", "/srv send"}}},
    {"SendAndBlank", {{"Bob", "/srv send "}}},
    {"UnknownCommand", {{"Bob", "/srv hello"}}},
    {"TwoSeparators", {{"Bob", "/srv  send 5"}}},
    // Single mails.
    {"LastMail", {{"Bob", "/srv send 9"}}, {"bob - 9"}},
    {"PastTheCatalogue", {{"Bob", "/srv send 10"}}},
    {"FarPastTheCatalogue", {{"Bob", "/srv send 99999"}}},
    {"HugeNumber", {{"Bob", "/srv send 99999999999999999999999999"}}},
    {"NumberAsTyped", {{"Bob", "/srv send 05"}, {"Bob", "/srv send 5"}}, {"bob - 05", "bob - 5"}},
    {"NameLowerCased", {{"BoB", "/srv send 3"}}, {"bob - 3"}},
    {"NumberWithComma", {{"Bob", "/srv send 1,5"}}},
    {"SmallNumberWithComma", {{"Bob", "/srv send 0,5"}}},
    {"EmptyCatalogue", {{"Bob", "/srv send 0"}}, {}, {}, {}, {}, 0},
    {"DuplicateMail", {{"Bob", "/srv send 5"}, {"bob", "/srv send 5"}}, {"bob - 5"}},
    {"SameMailOtherChatter", {{"Bob", "/srv send 5"}, {"Al", "/srv send 5"}}, {"bob - 5", "al - 5"}},
    // Ranges.
    {"WholeCatalogue", {{"Bob", "/srv send 0-9"}}, Range("bob", 0, 9)},
    {"RangePastTheCatalogue", {{"Bob", "/srv send 3-12"}}},
    {"RangeBackwards", {{"Bob", "/srv send 7-3"}}, {}, {}, {}, {"Bob, Invalid Block Size!"}},
    {"RangeNotANumber", {{"Bob", "/srv send 2-x"}}, {}, {}, {}, {"Bob, Invalid Block Size!"}},
    {"RangeOpenEnd", {{"Bob", "/srv send 2-"}}, {}, {}, {}, {"Bob, Invalid Block Size!"}},
    {"NegativeMail", {{"Bob", "/srv send -1"}}, {}, {}, {}, {"Bob, Invalid Block Size!"}},
    {"RangeWithBlanks", {{"Bob", "/srv send 2 - 4"}}, Range("bob", 2, 4)},
    {"RangeHalvesToEven", {{"Bob", "/srv send 2.5-3.5"}}, Range("bob", 2, 4)},
    {"RangeOfOne", {{"Bob", "/srv send 4-4"}}, {"bob - 4"}},
    {"RangeHugeEnd", {{"Bob", "/srv send 1-99999999999999999999999999"}}},
    {"RangeThreeParts", {{"Bob", "/srv send 1-2-3"}}, {}, {}, {}, {"Bob, Invalid Block Size!"}},
    {"RangeStopsAtDuplicate", {{"Bob", "/srv send 4"}, {"Bob", "/srv send 2-6"}}, {"bob - 4", "bob - 2", "bob - 3"}},
    {"RangeWithinLimit", {{"Bob", "/srv send 1-11"}}, Range("bob", 1, 11), {}, {}, {}, 20},
    {"RangeOverLimit", {{"Bob", "/srv send 1-12"}}, {}, {}, {}, {"Bob, Exceeded Block Limit! [10]"}, 20},
    {"LimitZeroOneMail", {{"Bob", "/srv send 4-4"}}, {"bob - 4"}, {}, {}, {}, 10, true, 0},
    {"LimitZeroTwoMails", {{"Bob", "/srv send 4-5"}}, {}, {}, {}, {"Bob, Exceeded Block Limit! [0]"}, 10, true, 0},
    {"LimitOff", {{"Bob", "/srv send 0-19"}}, Range("bob", 0, 19), {}, {}, {}, 20, false, 0},
    // Lists and status.
    {"List", {{"Bob", "/srv send list"}}, {}, {"bob - list"}},
    {"ListTwice", {{"Bob", "/srv SEND LIST"}, {"BOB", "/srv send list"}}, {}, {"bob - list"}},
    {"ListWithTrailingBlank", {{"Bob", "/srv send list "}}},
    {"StatusEmpty",
     {{"Bob", "/srv send status"}},
     {},
     {},
     {},
     {"Bob, You Have 0 Requests Pending!", "[0] Commands & [0] Lists Pending!"}},
    {"StatusCounts",
     {{"Bob", "/srv send 1"},
      {"Al", "/srv send 2"},
      {"bob", "/srv send 3"},
      {"Al", "/srv send list"},
      {"BOB", "/srv send status"}},
     {"bob - 1", "al - 2", "bob - 3"},
     {"al - list"},
     {},
     {"BOB, You Have 2 Requests Pending!", "[3] Commands & [1] Lists Pending!"}},
    // Finds.
    {"Find", {{"Bob", "/srv find rain walk"}}, {}, {}, {"Bob - RAIN WALK"}},
    {"FindEmptyText", {{"Bob", "/srv find "}}, {}, {}, {"Bob - "}},
    {"FindWithoutBlank", {{"Bob", "/srv find"}}},
    {"FindWithDash", {{"Bob", "/srv find a-b"}}, {}, {}, {"Bob - A-B"}},
    {"FindTwiceOtherCase", {{"Bob", "/srv find rain"}, {"bob", "/srv FIND Rain"}}, {}, {}, {"Bob - RAIN"}},
    {"FindsDisabled", {{"Bob", "/srv find rain"}}, {}, {}, {}, {}, 10, true, 10, false},
};

// The last argument names each test after its row; otherwise they would be numbered.
INSTANTIATE_TEST_SUITE_P(Lines, GrammarTest, ::testing::ValuesIn(kGrammar),
                         [](const auto& info) { return std::string(info.param.name); });

class ChatIntakeTest : public IntakeTest {};

TEST_F(ChatIntakeTest, BannedChattersAreIgnoredWhateverTheCase) {
  main.banned.Add("bOB");
  main.OldWho = "Al";
  for (const char* line : {"/srv send status", "/srv send 1", "/srv send list", "/srv find x", "/srv send 9-1"}) {
    intake.ChatLine("Bob", line);
  }
  EXPECT_TRUE(main.List1.Empty());
  EXPECT_TRUE(main.List2.Empty());
  EXPECT_TRUE(main.List3.Empty());
  EXPECT_TRUE(main.chatQueue.Empty());
  EXPECT_EQ(main.OldWho, "Al");
}

TEST_F(ChatIntakeTest, OldWhoIsTheSenderOfTheLastLineAddressedToTheHandle) {
  intake.ChatLine("Bob", "/srv hello");
  EXPECT_EQ(main.OldWho, "Bob");
  // Mentions the handle without starting with a slash and the handle, so it is not addressed to
  // it. An unknown command or the bare handle does count.
  intake.ChatLine("Al", "hello srv");
  EXPECT_EQ(main.OldWho, "Bob");
  intake.ChatLine("Al", "/SRV");
  EXPECT_EQ(main.OldWho, "Al");
}

TEST_F(ChatIntakeTest, PositionsCountCharactersNotBytes) {
  main.User.SetText("Sëv");  // "Sëv": three characters, four bytes
  // The command begins at character 5, after the slash, three letters and one separator. Counted
  // in bytes it would be 6 here and 7 in the next line, whose separator takes two bytes itself.
  intake.ChatLine("Zoë", "/SËV send 5");
  intake.ChatLine("Zoë", "/sëv·send 6");
  intake.ChatLine("Zoë", "/sëv find été");
  EXPECT_EQ(Items(main.List1), (Texts{"zoë - 5", "zoë - 6"}));
  EXPECT_EQ(Items(main.List3), (Texts{"Zoë - ÉTÉ"}));
}

TEST_F(ChatIntakeTest, AFullQueueTakesNoMore) {
  // With the block limit on, the range could be refused for its size before it met the full queue.
  menu.EnableMaxBlocks.checked = false;
  SetCatalogue(ListBox::kMaxItems);
  // Stops two short of the maximum. The range then gets "bob - 0" and "bob - 1" in before the
  // queue is full, and the single request after it finds no room. The other requester's name keeps
  // these entries from counting as duplicates.
  for (int i = 0; i + 2 < ListBox::kMaxItems; ++i) main.mailQueue.Add({"x", std::to_string(i)});
  intake.ChatLine("Bob", "/srv send 0-9");
  intake.ChatLine("Bob", "/srv send 20");
  EXPECT_EQ(main.List1.Count(), ListBox::kMaxItems);
  EXPECT_EQ(main.List1.Item(ListBox::kMaxItems - 1), "bob - 1");
}

// A request that found its queue full was neither queued nor answered, and "send status" then
// told the chatter of 0 pending. Each kind is answered in the room and logged; of a range, what
// was queued before the queue filled stays.
TEST_F(ChatIntakeTest, ARequestAFullQueueTurnsAwayIsAnsweredAndLogged) {
  struct Case {
    const char* name;
    RequestQueue& queue;
    int room;  // requests the queue still takes
    const char* line;
    Texts queued;  // Bob's requests it took
    const char* logged;
  };
  const Case cases[] = {
      {"one mail", main.mailQueue, 0, "/srv send 7", {}, "The request \"bob - 7\" was not queued: the mail queue"},
      {"a range", main.mailQueue, 2, "/srv send 3-6", {"bob - 3", "bob - 4"}, "The request \"bob - 5\" was not queued"},
      {"the lists",
       main.listQueue,
       0,
       "/srv send list",
       {},
       "The request \"bob - list\" was not queued: the list queue"},
      {"a find", main.findQueue, 0, "/srv find rain", {}, "The request \"Bob - RAIN\" was not queued: the find queue"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (RequestQueue* queue : {&main.mailQueue, &main.listQueue, &main.findQueue}) queue->TakeAll();
    const std::size_t repliesBefore = Replies().size();
    log.lines.clear();
    for (int i = 0; i + c.room < RequestQueue::kMaxRequests; ++i) c.queue.Add({"c" + std::to_string(i), "1"});
    intake.ChatLine("Bob", c.line);
    Texts bobs;
    for (const Request& request : c.queue.Requests()) {
      if (request.who == "bob" || request.who == "Bob") bobs.push_back(request.Entry());
    }
    EXPECT_EQ(bobs, c.queued);
    const Texts replies = Replies();
    EXPECT_EQ(Texts(replies.begin() + static_cast<long>(repliesBefore), replies.end()),
              Texts{std::string("Bob") + kQueueFullReply});
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0].rfind(c.logged, 0), 0u) << log.lines[0];
  }
}

// Lets a test speak a chat line by hand. A line is passed on when scanning is on and a handler has
// been set, and is otherwise lost.
class FakeScanner : public ChatScanner {
 public:
  void ScanOn() override { on = true; }
  void ScanOff() override { on = false; }
  bool Scanning() const override { return on; }
  void Say(const std::string& who, const std::string& text) {
    if (on && ChatLine) ChatLine(who, text);
  }
  bool on = false;
};

TEST_F(ChatIntakeTest, HearsTheLinesOfTheScannerItIsSubscribedTo) {
  FakeScanner scanner;
  // Has to come before the first line is spoken, since this is what gives the scanner its handler.
  SubscribeChatIntake(scanner, intake);
  scanner.ScanOn();
  scanner.Say("Bob", "/srv send 2");
  scanner.ScanOff();
  // It is the fake scanner that holds this line back, so the intake never sees it.
  scanner.Say("Bob", "/srv send 3");
  EXPECT_EQ(Items(main.List1), (Texts{"bob - 2"}));
}

}  // namespace
}  // namespace torvin
