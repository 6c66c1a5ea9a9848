// The four mailbox tools as the operator meets them: chosen from the menu in a scenario, with the
// room's notices, the status line, the boxes and the client's folder at the end of the run.

#include <gtest/gtest.h>

#include "core/catalogue/CatalogueBuilder.h"
#include "support/ScenarioHarness.h"

namespace torvin::testing {
namespace {

constexpr const char* kServer = "TorvinSrv";
// Held as a std::string so that the cases below can append a list number with +, as in kMarker +
// "1".
const std::string kMarker = kCatalogueMarker;

// The server's own notices in the room ("torvin' server · [...]"), in order, as typed (lower case).
std::vector<std::string> Notices(const ScenarioRun& run) {
  std::vector<std::string> notices;
  const std::string start = "torvin' server \u00B7 [";
  // Whatever precedes the start text in a room line is dropped, and lines without it are skipped,
  // so a test may compare the whole list without filtering other chat.
  for (const std::string& line : run.RoomLinesOf(kServer)) {
    const std::size_t at = line.find(start);
    // The start text ends with "[", and stepping back one byte keeps that bracket: the notice
    // reads "[sorting flashmail]", not "sorting flashmail]".
    if (at != std::string::npos) notices.push_back(line.substr(at + start.size() - 1));
  }
  return notices;
}

std::vector<std::string> StatusTexts(const ScenarioRun& run) {
  std::vector<std::string> texts;
  for (const JsonValue& e : run.Of("status")) texts.push_back(e["text"].text);
  return texts;
}

// Title and text are joined as "title: text", so an expected string covers both. The refusals end
// in a blank, which has to match too.
std::vector<std::string> BoxTexts(const ScenarioRun& run) {
  std::vector<std::string> texts;
  for (const JsonValue& e : run.Of("box")) texts.push_back(e["title"].text + ": " + e["text"].text);
  return texts;
}

// Compares whole entries, not parts of them: "Status: Sorting 3 Mails" is not found in "Status:
// Sorting 3 Mails  -  Moved 2/2".
bool Contains(const std::vector<std::string>& texts, const std::string& text) {
  return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// Whatever the tool, a finished run leaves the server idle and the room told.
void ExpectIdleAfterwards(const ScenarioRun& run) {
  // These are EXPECT checks, so a failure here does not end the calling test and its own checks
  // still report. The empty chat queue shows that no notice is still waiting to be typed.
  EXPECT_EQ(run.outcome.exitCode, 0) << run.outcome.message;
  EXPECT_EQ(run.State()["Status"].text, "Status: Idle");
  EXPECT_TRUE(run.State()["ChatQueue"].items.empty());
}

// One folder before and after a tool has run, as subjects in folder order; `what` names the case
// in a failure message.
struct FolderCase {
  const char* what;
  std::vector<std::string> before;
  std::vector<std::string> after;
};

TEST(FlashmailSorter, SortsTheFolderAsTheSortedWorkListOrdersIt) {
  const FolderCase cases[] = {
      {"b, a, c", {"b", "a", "c"}, {"a", "b", "c"}},
      {"apple and Banana keep their order", {"apple", "Banana"}, {"apple", "Banana"}},
      {"Banana and apple swap", {"Banana", "apple"}, {"apple", "Banana"}},
      {"subjects with a colon", {"Re: zebra", "Re: apple", "Note:1"}, {"Note:1", "Re: apple", "Re: zebra"}},
      {"already in order", {"a", "b", "c"}, {"a", "b", "c"}},
      {"one mail", {"only"}, {"only"}},
      {"no mail", {}, {}},
  };
  for (const FolderCase& c : cases) {
    SCOPED_TRACE(c.what);
    const ScenarioRun run = RunScript("1 menu Text31\n", c.before);
    ASSERT_EQ(run.parseError, "");
    ExpectIdleAfterwards(run);
    EXPECT_EQ(run.State()["Flashmail"].Strings(), c.after);
    EXPECT_TRUE(run.State()["IMs"].boolean) << "instant messages are on again";
    EXPECT_EQ(Notices(run), (std::vector<std::string>{"[sorting flashmail]", "[done sorting flashmail]"}));
    EXPECT_EQ(run.State()["List5"].number, 0);
    const std::vector<std::string> status = StatusTexts(run);
    ASSERT_FALSE(status.empty());
    EXPECT_EQ(status.front(), "Status: Loading Flashmail...");
    EXPECT_EQ(Contains(status, "Status: Sorting " + std::to_string(c.before.size() - 1) + " Mails"),
              c.before.size() >= 2);
  }
}

TEST(FlashmailSorter, ShowsItsProgressInTheStatusLine) {
  const ScenarioRun run = RunScript("1 menu Text31\n", {"c", "b", "a", "d"});
  ExpectIdleAfterwards(run);
  EXPECT_EQ(StatusTexts(run), (std::vector<std::string>{"Status: Loading Flashmail...", "Status: Sorting 3 Mails",
                                                        "Status: Sorting 3 Mails  -  Moved 2/2", "Status: Idle"}));
  EXPECT_EQ(run.State()["Flashmail"].Strings(), (std::vector<std::string>{"a", "b", "c", "d"}));
  EXPECT_TRUE(run.Of("box").empty());
}

TEST(FlashmailSorter, IsRefusedWhileACatalogueIsBeingMadeAndOnceItIsMade) {
  const std::string refusal = "ERROR: You Can't Sort The Flashmail When The Server Has Made The Lists Already. ";
  // The choice at 2 falls while the catalogue is being made and the one at 150 after it is
  // finished; both must give the same refusal.
  const ScenarioRun run = RunScript("0 click Refresher\n2 menu Text31\n150 menu Text31\n", {"b", "a", "c"});
  ExpectIdleAfterwards(run);
  EXPECT_EQ(BoxTexts(run), (std::vector<std::string>{refusal, refusal}));
  EXPECT_EQ(run.State()["Flashmail"].Strings().back(), "c") << "nothing moved";
  EXPECT_FALSE(Contains(Notices(run), "[sorting flashmail]"));
  EXPECT_EQ(run.State()["ListTotal"].number, 1) << "the catalogue stands";
}

TEST(DuplicateKiller, KeepsTheFirstMailOfEverySubjectComparedExactly) {
  // Unlike the sorter, which ignores letter case, this tool treats "Hello" and "hello" as
  // different subjects, and "a " as different from "a". In the first case the mails at positions 2
  // and 3 go, while the "a" at position 0 stays.
  const FolderCase cases[] = {
      {"a, b, a, a, c", {"a", "b", "a", "a", "c"}, {"a", "b", "c"}},
      {"Hello and hello are both kept", {"Hello", "hello"}, {"Hello", "hello"}},
      {"blanks count", {"a", "a ", "a"}, {"a", "a "}},
      {"one mail is left alone", {"only"}, {"only"}},
  };
  for (const FolderCase& c : cases) {
    SCOPED_TRACE(c.what);
    const ScenarioRun run = RunScript("1 menu Text32\n", c.before);
    ExpectIdleAfterwards(run);
    EXPECT_EQ(run.State()["Flashmail"].Strings(), c.after);
    EXPECT_TRUE(run.State()["IMs"].boolean) << "instant messages are on again";
    EXPECT_EQ(Notices(run), (std::vector<std::string>{"[killing flashmail dupes]", "[done killing flashmail dupes]"}));
    EXPECT_FALSE(run.State()["menu"]["Text32"]["checked"].boolean);
  }
}

TEST(DuplicateKiller, TheStatusLineCountsTheMailsCheckedAndKilled) {
  const ScenarioRun run = RunScript("1 menu Text32\n", {"a", "b", "a", "a", "c"});
  const std::vector<std::string> status = StatusTexts(run);
  // The next check counts back from the end, so a shorter list would be indexed outside its
  // bounds.
  ASSERT_GE(status.size(), 2u);
  // The total stays at the five mails present at the start, although only three are left after the
  // two deletions.
  EXPECT_EQ(status[status.size() - 2], "Checking 5/5  -  Killed 2");
  EXPECT_EQ(status.back(), "Status: Idle");
}

TEST(DuplicateKiller, ChoosingTheItemAgainStopsTheRunBeforeItsNextDeletion) {
  // 400 subjects, each five times: 2000 duplicates, deleted from the bottom up over several seconds.
  std::vector<std::string> subjects;
  for (int i = 0; i < 2000; ++i) subjects.push_back("Mail " + std::to_string(i % 400));
  const ScenarioRun run = RunScript("1 menu Text32\n8 menu Text32\n", subjects);
  ExpectIdleAfterwards(run);
  const std::vector<std::string> left = run.State()["Flashmail"].Strings();
  EXPECT_GT(left.size(), 400u) << "stopped before the end";
  EXPECT_LT(left.size(), 2000u) << "stopped after it had begun";
  EXPECT_EQ(left, std::vector<std::string>(subjects.begin(), subjects.begin() + static_cast<long>(left.size())))
      << "the duplicates go from the bottom up";
  EXPECT_EQ(Notices(run), (std::vector<std::string>{"[killing flashmail dupes]", "[stopped killing flashmail dupes]",
                                                    "[done killing flashmail dupes]"}));
  EXPECT_FALSE(run.State()["menu"]["Text32"]["checked"].boolean);
}

TEST(DuplicateKiller, AfterARefusalTheItemIsUntickedAndTheNextChoiceRuns) {
  std::vector<std::string> subjects;
  for (int i = 0; i < 300; ++i) subjects.push_back("Mail " + std::to_string(299 - i % 150));
  // Refused while the sorter runs; chosen again once the sort is over, it runs.
  const ScenarioRun run = RunScript("1 menu Text31\n3 menu Text32\n60 menu Text32\n", subjects);
  ExpectIdleAfterwards(run);
  EXPECT_EQ(BoxTexts(run),
            (std::vector<std::string>{"ERROR: Another Flashmail Tool Is Running, Wait Until It Is Done. "}));
  std::vector<std::string> expected;
  for (int i = 150; i < 300; ++i) expected.push_back("Mail " + std::to_string(i));
  EXPECT_EQ(run.State()["Flashmail"].Strings(), expected) << "sorted, then each subject once";
  EXPECT_EQ(Notices(run), (std::vector<std::string>{"[sorting flashmail]", "[done sorting flashmail]",
                                                    "[killing flashmail dupes]", "[done killing flashmail dupes]"}));
}

TEST(DuplicateKiller, IsRefusedOnceTheCatalogueIsMade) {
  const ScenarioRun run = RunScript("0 click Refresher\n150 menu Text32\n200 menu Text32\n", {"a", "a", "b"});
  ExpectIdleAfterwards(run);
  const std::string refusal = "ERROR: You Can't Sort The Flashmail When The Server Has Made The Lists Already. ";
  EXPECT_EQ(BoxTexts(run), (std::vector<std::string>{refusal, refusal}));
  EXPECT_FALSE(run.State()["menu"]["Text32"]["checked"].boolean);
  // The catalogue adds one mail to the three, so a count of 4 also shows that the second "a" was
  // not deleted.
  EXPECT_EQ(run.State()["Flashmail"].Strings().size(), 4u) << "the three mails and the catalogue mail";
}

TEST(MailingReport, MailsTheDateAndTheMailsServedToTheAnswer) {
  const ScenarioRun run = RunScript("1 menu Text33\n1 answer Boss@example.com\n", {"a"});
  ExpectIdleAfterwards(run);
  const std::vector<JsonValue> mails = run.Of("mail");
  // ASSERT guards the mails[0] accesses below, which need an entry to read.
  ASSERT_EQ(mails.size(), 1u);
  EXPECT_EQ(mails[0]["to"].Strings(), std::vector<std::string>{"Boss@example.com"});
  EXPECT_EQ(mails[0]["subject"].text, "\u2013\u2022\u00B4) Torvin' Server(AOL5) -By- Vyre Server Report");
  // The date is a constant, so the scenario must run on a fixed date of its own and not on
  // today's; it is written without leading zeros. A lone carriage return divides the two lines,
  // and the total is 0 because the script never starts serving.
  EXPECT_EQ(mails[0]["body"].text, "Date: 8/9/2000\rTotal Served: 0");
  const std::vector<JsonValue> prompts = run.Of("prompt");
  ASSERT_EQ(prompts.size(), 1u);
  EXPECT_EQ(prompts[0]["text"].text, "Who Should This Report Be Sent To: ");
  EXPECT_EQ(prompts[0]["title"].text, "Torvin' Server");
  EXPECT_TRUE(Contains(StatusTexts(run), "Status: Sending Report"));
}

TEST(MailingReport, ABlankIsARecipientAndNoAnswerIsRefused) {
  // The first blank after "answer" divides the command from its text and the second is the answer
  // itself. Trimming the answer would turn this case into the refused one below, where no text
  // follows the command.
  const ScenarioRun blank = RunScript("1 menu Text33\n1 answer  \n", {"a"});
  ExpectIdleAfterwards(blank);
  EXPECT_TRUE(blank.Of("box").empty());
  EXPECT_TRUE(Contains(StatusTexts(blank), "Status: Sending Report"));

  const ScenarioRun cancelled = RunScript("1 menu Text33\n1 answer\n", {"a"});
  ExpectIdleAfterwards(cancelled);
  EXPECT_EQ(BoxTexts(cancelled), (std::vector<std::string>{"INVALID EMAIL: You Didn't Put Anybody Down. "}));
  EXPECT_TRUE(cancelled.Of("mail").empty());
}

TEST(MailingReport, IsRefusedWhileServingBeforeAnyPrompt) {
  const ScenarioRun run =
      RunScript("0 click Refresher\n90 click Start\n120 menu Text33\n120 answer bob\n150 click Start\n", {"a", "b"});
  EXPECT_EQ(BoxTexts(run), (std::vector<std::string>{"ERROR: You Can't Send The Report When The Server Is On. "}));
  EXPECT_TRUE(run.Of("prompt").empty());
}

TEST(OldListCleaner, DeletesEveryMailWhoseSubjectHoldsTheMarkerWithItsCase) {
  const std::string capitals = "TORVIN' SERVER \u00B7 VYRE| LIST # 3";
  const FolderCase cases[] = {
      {"two lists between a and b", {"a", kMarker + "1", kMarker + "2", "b"}, {"a", "b"}},
      {"the marker in capitals is not recognised", {capitals, "a"}, {capitals, "a"}},
      {"no lists: untouched", {"b", "a"}, {"b", "a"}},
      {"a folder of one list", {kMarker + "1"}, {}},
      {"a list at the bottom", {"a", "Fwd: " + kMarker + "9"}, {"a"}},
  };
  for (const FolderCase& c : cases) {
    SCOPED_TRACE(c.what);
    const ScenarioRun run = RunScript("1 menu Text41\n", c.before);
    ExpectIdleAfterwards(run);
    EXPECT_EQ(run.State()["Flashmail"].Strings(), c.after);
    const std::vector<std::string> status = StatusTexts(run);
    EXPECT_EQ(status, (std::vector<std::string>{"Status: Transfering FlashMail To Server", "Status: Deleting Old Lists",
                                                "Status: Idle"}));
    EXPECT_TRUE(Notices(run).empty()) << "the room is not told";
  }
}

TEST(OldListCleaner, IsRefusedWhileARefreshOrAnotherToolWorksOnTheFolder) {
  const std::string busy = "ERROR: Another Flashmail Tool Is Running, Wait Until It Is Done. ";
  // At 2 the catalogue is still being made, and the cleaner answers that another tool is busy; the
  // sorter, chosen at the same point, answers that the lists are already made.
  const ScenarioRun duringRefresh = RunScript("0 click Refresher\n2 menu Text41\n", {"a", "b"});
  ExpectIdleAfterwards(duringRefresh);
  EXPECT_EQ(BoxTexts(duringRefresh), (std::vector<std::string>{busy}));

  const ScenarioRun duringSort = RunScript("1 menu Text31\n3 menu Text41\n", {"b", kMarker + "7", "a"});
  ExpectIdleAfterwards(duringSort);
  EXPECT_EQ(BoxTexts(duringSort), (std::vector<std::string>{busy}));
  // The sort finishes undisturbed, and the list mail is still there, so the refused cleaner
  // deleted nothing.
  EXPECT_EQ(duringSort.State()["Flashmail"].Strings(), (std::vector<std::string>{"a", "b", kMarker + "7"}));
}

TEST(OldListCleaner, IsRefusedWhileServing) {
  const ScenarioRun run =
      RunScript("0 click Refresher\n90 click Start\n120 menu Text41\n150 click Start\n", {"a", "b"});
  EXPECT_EQ(BoxTexts(run), (std::vector<std::string>{"ERROR: You Can't Sort The Flashmail When The Server Is On. "}));
  EXPECT_EQ(run.State()["Flashmail"].Strings().size(), 3u) << "the catalogue mail stays";
}

// Deleting lists under a catalogue pointed its mail numbers past the folder's end: a request for
// one of them was never served and held up every request behind it.
TEST(OldListCleaner, IsRefusedOnceACatalogueIsMade) {
  // By 100 the catalogue is finished, which brings a refusal of its own in place of the busy one
  // given at 2.
  const ScenarioRun run = RunScript("0 click Refresher\n100 menu Text41\n", {"a", "b"});
  ExpectIdleAfterwards(run);
  EXPECT_EQ(BoxTexts(run), (std::vector<std::string>{"ERROR: You Can't Delete Old Lists When The Server Has Made The "
                                                     "Lists Already. Refresh And Make New Ones Instead. "}));
  EXPECT_EQ(run.State()["Flashmail"].Strings().size(), 3u) << "the catalogue mail stays";
}

// The three tools that change the flashmail share their opening refusals, each in its own words:
// while the server is on, the sorter and the duplicate killer are refused for the catalogue it
// serves and the old list cleaner for the server being on; while one of them works on the folder,
// another is refused as busy.
TEST(FolderTools, EachIsRefusedWhileServingOrWhileAnotherWorksOnTheFolder) {
  const std::string busy = "ERROR: Another Flashmail Tool Is Running, Wait Until It Is Done. ";
  const std::string sortRefused = "ERROR: You Can't Sort The Flashmail When The Server Has Made The Lists Already. ";
  const std::string serving = "ERROR: You Can't Sort The Flashmail When The Server Is On. ";
  const auto WhileServing = [](const std::string& item) {
    return "0 click Refresher\n90 click Start\n120 menu " + item + "\n150 click Start\n";
  };
  std::vector<std::string> repeated;
  for (int i = 0; i < 300; ++i) repeated.push_back("Mail " + std::to_string(i % 150));
  const struct {
    const char* what;
    std::string script;
    std::vector<std::string> before;
    std::string refusal;
    const char* refusedNotice;  // the notice the refused tool begins with, when it has one
  } cases[] = {
      {"sorter while serving", WhileServing("Text31"), {"b", "a"}, sortRefused, "[sorting flashmail]"},
      {"killer while serving", WhileServing("Text32"), {"a", "a"}, sortRefused, "[killing flashmail dupes]"},
      {"cleaner while serving", WhileServing("Text41"), {"a", "b"}, serving, nullptr},
      {"sorter while the killer works", "1 menu Text32\n3 menu Text31\n", repeated, busy, "[sorting flashmail]"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const ScenarioRun run = RunScript(c.script, c.before);
    EXPECT_EQ(run.outcome.exitCode, 0) << run.outcome.message;
    EXPECT_EQ(BoxTexts(run), std::vector<std::string>{c.refusal});
    if (c.refusedNotice != nullptr) {
      EXPECT_FALSE(Contains(Notices(run), c.refusedNotice)) << "the refused tool did not begin";
    }
  }
}

}  // namespace
}  // namespace torvin::testing
