// The settings menu as the operator uses it: every value item with a table of answers, the
// refusals while the server is running, the choices and switches, and items chosen at awkward
// moments.

#include <gtest/gtest.h>

#include <sstream>

#include "support/ScenarioHarness.h"
#include "support/TextLookups.h"

namespace torvin::testing {
namespace {

// The value of KEY in the settings file's text of the final state; "?" when absent.
std::string Caption(const ScenarioRun& run, const std::string& item) {
  return run.State()["menu"][item]["caption"].text;
}

// Lines the room heard from the server, without the decoration the room shows in front.
// Serving starts at 90 s with a catalogue of the 12 mails of examples/mails-small.txt.
constexpr const char* kServing = "0 click Refresher\n90 click Start\n";

struct AnswerCase {
  const char* item;
  const char* answer;    // after "answer "; nullptr cancels the prompt
  const char* caption;   // the item's caption afterwards
  const char* key;       // the settings key that holds the value at shutdown
  const char* stored;    // its value
  const char* boxTitle;  // the error box shown, or nullptr for none
  const char* boxText;
};

TEST(OptionsMenu, ValueItemsCheckTheAnswerShowItAsTypedAndHoldCountsWhole) {
  const AnswerCase cases[] = {
      // AOL Restart: a number from 0 to 2000; anything else that is no number is ignored. The
      // counts of mails are held whole, halves to the even neighbour; the caption shows the answer.
      {"Text10", "0", "AOL Restart [0]", "AOLRESTART", "0", nullptr, nullptr},
      {"Text10", "2000", "AOL Restart [2000]", "AOLRESTART", "2000", nullptr, nullptr},
      {"Text10", "2001", "AOL Restart [1000]", "AOLRESTART", "1000", "INVALID NUMBER",
       "Please Use A Number Between 1 - 2000"},
      {"Text10", "-1", "AOL Restart [1000]", "AOLRESTART", "1000", "INVALID NUMBER",
       "Please Use A Number Between 1 - 2000"},
      {"Text10", "abc", "AOL Restart [1000]", "AOLRESTART", "1000", nullptr, nullptr},
      {"Text10", nullptr, "AOL Restart [1000]", "AOLRESTART", "1000", nullptr, nullptr},
      {"Text10", "   ", "AOL Restart [1000]", "AOLRESTART", "1000", nullptr, nullptr},
      {"Text10", "1,5", "AOL Restart [1000]", "AOLRESTART", "1000", nullptr, nullptr},
      {"Text10", "1e3", "AOL Restart [1000]", "AOLRESTART", "1000", nullptr, nullptr},
      {"Text10", "- 5", "AOL Restart [1000]", "AOLRESTART", "1000", nullptr, nullptr},
      {"Text10", "+300", "AOL Restart [+300]", "AOLRESTART", "300", nullptr, nullptr},
      {"Text10", "-0", "AOL Restart [-0]", "AOLRESTART", "0", nullptr, nullptr},
      {"Text10", " 75", "AOL Restart [ 75]", "AOLRESTART", "75", nullptr, nullptr},
      {"Text10", "0.4", "AOL Restart [0.4]", "AOLRESTART", "0", nullptr, nullptr},
      {"Text10", "2.5", "AOL Restart [2.5]", "AOLRESTART", "2", nullptr, nullptr},
      {"Text10", "2000.5", "AOL Restart [1000]", "AOLRESTART", "1000", "INVALID NUMBER",
       "Please Use A Number Between 1 - 2000"},
      // Delete Sent: 50 to 500, both ends included.
      {"Text11", "50", "Delete Sent [50]", "DELETEMAIL", "50", nullptr, nullptr},
      {"Text11", "500", "Delete Sent [500]", "DELETEMAIL", "500", nullptr, nullptr},
      {"Text11", "49", "Delete Sent [200]", "DELETEMAIL", "200", "INVALID NUMBER",
       "Please Pick A Number Between (50 - 500). "},
      {"Text11", "501", "Delete Sent [200]", "DELETEMAIL", "200", "INVALID NUMBER",
       "Please Pick A Number Between (50 - 500). "},
      {"Text11", "60.5", "Delete Sent [60.5]", "DELETEMAIL", "60", nullptr, nullptr},
      {"Text11", "50.5", "Delete Sent [50.5]", "DELETEMAIL", "50", nullptr, nullptr},
      {"Text11", "61.5", "Delete Sent [61.5]", "DELETEMAIL", "62", nullptr, nullptr},
      {"Text11", "49.99", "Delete Sent [200]", "DELETEMAIL", "200", "INVALID NUMBER",
       "Please Pick A Number Between (50 - 500). "},
      // Mails Per List: 50 to 250, stored whole with halves to the even neighbour.
      {"Text15", "60.5", "Mails Per List [60.5]", "LISTSIZE", "60", nullptr, nullptr},
      {"Text15", "62.5", "Mails Per List [62.5]", "LISTSIZE", "62", nullptr, nullptr},
      {"Text15", "63.5", "Mails Per List [63.5]", "LISTSIZE", "64", nullptr, nullptr},
      {"Text15", "60.51", "Mails Per List [60.51]", "LISTSIZE", "61", nullptr, nullptr},
      {"Text15", " 75 ", "Mails Per List [ 75 ]", "LISTSIZE", "75", nullptr, nullptr},
      {"Text15", "250", "Mails Per List [250]", "LISTSIZE", "250", nullptr, nullptr},
      {"Text15", "251", "Mails Per List [250]", "LISTSIZE", "250", "INVALID NUMBER",
       "Please Pick A Number Between (50 - 250). "},
      {"Text15", "49.9", "Mails Per List [250]", "LISTSIZE", "250", "INVALID NUMBER",
       "Please Pick A Number Between (50 - 250). "},
      {"Text15", "lots", "Mails Per List [250]", "LISTSIZE", "250", nullptr, nullptr},
      // Max Block: 5 to 100.
      {"Text24", "5", "Max Block [5]", "MAX BLOCKS", "5", nullptr, nullptr},
      {"Text24", "100", "Max Block [100]", "MAX BLOCKS", "100", nullptr, nullptr},
      {"Text24", "5.5", "Max Block [5.5]", "MAX BLOCKS", "6", nullptr, nullptr},
      {"Text24", " 12 ", "Max Block [ 12 ]", "MAX BLOCKS", "12", nullptr, nullptr},
      {"Text24", "4", "Max Block [20]", "MAX BLOCKS", "20", "INVALID NUMBER",
       "Please Pick A Number Between (5 - 100). "},
      {"Text24", "101", "Max Block [20]", "MAX BLOCKS", "20", "INVALID NUMBER",
       "Please Pick A Number Between (5 - 100). "},
      {"Text24", nullptr, "Max Block [20]", "MAX BLOCKS", "20", nullptr, nullptr},
      // Max Results: 50 to 250, stored whole; the list size stays as it was.
      {"Text53", "120", "Max Results [120]", "FINDSIZE", "120", nullptr, nullptr},
      {"Text53", "120.5", "Max Results [120.5]", "FINDSIZE", "120", nullptr, nullptr},
      {"Text53", "30", "Max Results [200]", "FINDSIZE", "200", "INVALID NUMBER",
       "Please Pick A Number Between (50 - 250). "},
      // Ascii: 1 to 10 characters, counted as characters.
      {"Text8", "\u2022\u00B7\u2022", "Ascii [\u2022\u00B7\u2022]", "ASCII", "\u2022\u00B7\u2022", nullptr, nullptr},
      {"Text8", "1234567890", "Ascii [1234567890]", "ASCII", "1234567890", nullptr, nullptr},
      {"Text8", "12345678901", "Ascii []", "ASCII", "\u2013\u2022\u00B4)", "INVALID ASCII",
       "The Ascii Can't Be More Than 10 Characters. "},
      {"Text8", nullptr, "Ascii []", "ASCII", "\u2013\u2022\u00B4)", "INVALID ASCII",
       "The Ascii Can't Be Less Than 1 Characters. "},
      // Handle: 1 to 10 characters; the empty answer has its own box.
      {"Text9", "NewSrv", "Handle [NewSrv]", "HANDLE", "NewSrv", nullptr, nullptr},
      {"Text9", "TenLetters", "Handle [TenLetters]", "HANDLE", "TenLetters", nullptr, nullptr},
      {"Text9", "ElevenChars", "Handle []", "HANDLE", "TorvinSrv", "INVALID HANDLE",
       "The Handle Can't Be More Than 10 Characters. "},
      {"Text9", nullptr, "Handle []", "HANDLE", "TorvinSrv", "INVALID HANDLE",
       "The Handle Can't Be Less Than 1 Characters. "},
      // Mail Message: up to 400 characters; an empty answer is ignored without a box.
      {"Text13", "Enjoy!", "Mail Message", "MAILMESSAGE", "Enjoy!", nullptr, nullptr},
      {"Text13", nullptr, "Mail Message", "MAILMESSAGE", kDefaultMailMessage, nullptr, nullptr},
  };
  for (const AnswerCase& c : cases) {
    const std::string answer = c.answer ? std::string("1 answer ") + c.answer + "\n" : "1 answer\n";
    const ScenarioRun run = RunScript(std::string("1 menu ") + c.item + "\n" + answer, Subjects(3));
    const std::string what = std::string(c.item) + " answered \"" + (c.answer ? c.answer : "(cancelled)") + "\"";
    ASSERT_EQ(run.outcome.exitCode, 0) << what << ": " << run.outcome.message;
    EXPECT_EQ(Caption(run, c.item), c.caption) << what;
    EXPECT_EQ(Stored(run, c.key), c.stored) << what;

    const std::vector<JsonValue> prompts = run.Of("prompt");
    ASSERT_EQ(prompts.size(), 1u) << what;
    EXPECT_EQ(prompts[0]["answer"].text, c.answer ? c.answer : "") << what;
    EXPECT_FALSE(prompts[0]["topmost"].boolean) << what;
    const std::vector<JsonValue> boxes = run.Of("box");
    if (c.boxTitle) {
      ASSERT_EQ(boxes.size(), 1u) << what;
      EXPECT_EQ(boxes[0]["title"].text, c.boxTitle) << what;
      EXPECT_EQ(boxes[0]["text"].text, c.boxText) << what;
      EXPECT_FALSE(boxes[0]["topmost"].boolean) << what;
    } else {
      EXPECT_TRUE(boxes.empty()) << what;
    }
    EXPECT_TRUE(run.State()["Main"]["topmost"].boolean) << what;
  }
}

TEST(OptionsMenu, LongTextAnswersAreCountedInCharacters) {
  const std::string message400(400, 'm');
  const ScenarioRun accepted = RunScript("1 menu Text13\n1 answer " + message400 + "\n", Subjects(3));
  EXPECT_EQ(Stored(accepted, "MAILMESSAGE"), message400);
  EXPECT_TRUE(accepted.Of("box").empty());

  const ScenarioRun refused = RunScript("1 menu Text13\n1 answer " + message400 + "m\n", Subjects(3));
  EXPECT_EQ(Stored(refused, "MAILMESSAGE"), kDefaultMailMessage);
  ASSERT_EQ(refused.Of("box").size(), 1u);
  EXPECT_EQ(refused.Of("box")[0]["title"].text, "INVALID MESSAGE");
  EXPECT_EQ(refused.Of("box")[0]["text"].text, "You Can't Use More Than 400 Characters. ");

  // Ten characters of two and three bytes each are still ten characters.
  std::string ascii;
  for (int i = 0; i < 5; ++i) ascii += "\u00B7\u2022";
  const ScenarioRun wide = RunScript("1 menu Text8\n1 answer " + ascii + "\n", Subjects(3));
  EXPECT_EQ(Caption(wide, "Text8"), "Ascii [" + ascii + "]");
  EXPECT_TRUE(wide.Of("box").empty());
}

TEST(OptionsMenu, PromptsArePrefilledWithTheLiveValue) {
  const ScenarioRun run = RunScript(
      "0 setting FindSize=150\n"
      "1 menu Text53\n1 answer 120\n"
      "2 menu Text53\n2 answer\n"
      "3 menu Text15\n3 answer\n"
      "4 menu Text9\n4 answer\n"
      "5 menu Text8\n5 answer\n",
      Subjects(3));
  const std::vector<JsonValue> prompts = run.Of("prompt");
  ASSERT_EQ(prompts.size(), 5u);
  EXPECT_EQ(prompts[0]["title"].text, "AMOUNT OF RESULTS");
  EXPECT_EQ(prompts[0]["text"].text, "How Many Results Per Find?");
  EXPECT_EQ(prompts[0]["filled"].text, "150");
  EXPECT_EQ(prompts[1]["filled"].text, "120");
  EXPECT_EQ(prompts[2]["filled"].text, "250");  // the list size is not touched by Max Results
  EXPECT_EQ(prompts[3]["filled"].text, "TorvinSrv");
  EXPECT_EQ(prompts[4]["filled"].text, "\u2013\u2022\u00B4)");
  EXPECT_EQ(Caption(run, "Text53"), "Max Results [120]");
  EXPECT_EQ(Caption(run, "Text15"), "Mails Per List [250]");
  EXPECT_EQ(Stored(run, "LISTSIZE"), "250");
  EXPECT_EQ(Stored(run, "FINDSIZE"), "120");
}

TEST(OptionsMenu, WhileServingEveryValueItemAndTheRunningSwitchesAreRefused) {
  struct Refusal {
    const char* item;
    const char* text;
  };
  const Refusal refusals[] = {
      {"Text8", "You Can't Change The Ascii When The Server Is On. "},
      {"Text9", "You Can't Change The Handle When The Server Is On. "},
      {"Text10", "You Can't Change The AOL Restart Number When The Server Is On. "},
      {"Text11", "You Can't Change The Delete Mail Number When The Server Is On. "},
      {"Text13", "You Can't Change The Mail Message When The Server Is On. "},
      {"Text15", "You Can't Change The List Size When The Server Is On. "},
      {"Text24", "You Can't Change The Max Blocks When The Server Is On. "},
      {"Text53", "You Can't Change The Max Results When The Server Is On. "},
      {"Text22", "You Can't Change The Max Blocks When The Server Is On. "},
      {"Text17", "You Can't Change The List Time When The Server Is On. "},
      {"Text18", "You Can't Change The List Time When The Server Is On. "},
      {"Text19", "You Can't Change The List Time When The Server Is On. "},
      {"Text20", "You Can't Change The List Time When The Server Is On. "},
  };
  std::string script = kServing;
  int at = 120;
  for (const Refusal& refusal : refusals) script += std::to_string(at++) + " menu " + refusal.item + "\n";
  // An answer that would change things, were a prompt shown.
  script += "140 answer 99\n";
  const ScenarioRun run = RunScript(script, SmallMails());
  EXPECT_EQ(run.outcome.exitCode, 0) << run.outcome.message;
  EXPECT_TRUE(run.Of("prompt").empty());
  const std::vector<JsonValue> boxes = run.Of("box");
  ASSERT_EQ(boxes.size(), std::size(refusals));
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    EXPECT_EQ(boxes[i]["title"].text, "ERROR") << refusals[i].item;
    EXPECT_EQ(boxes[i]["text"].text, refusals[i].text) << refusals[i].item;
    EXPECT_FALSE(boxes[i]["topmost"].boolean) << refusals[i].item;
  }
  const JsonValue& state = run.State();
  EXPECT_TRUE(state["Main"]["topmost"].boolean);
  EXPECT_TRUE(state["menu"]["Text22"]["checked"].boolean);
  EXPECT_TRUE(state["menu"]["Text20"]["checked"].boolean);
  EXPECT_FALSE(state["menu"]["Text17"]["checked"].boolean);
  EXPECT_EQ(state["ListsInterval"].number, 30000);
  EXPECT_EQ(Caption(run, "Text15"), "Mails Per List [250]");
}

TEST(OptionsMenu, SwitchesAndChoicesWorkInTheirOwnWay) {
  const ScenarioRun run = RunScript(
      "1 menu Text20\n"                 // already ticked: nothing
      "2 menu Text51\n"                 // Enable Finds off
      "3 menu Text37\n4 menu Text37\n"  // Enable Notify off and on
      "5 menu Text22\n"                 // Enable Max Blocks off (stopped)
      "6 menu Text38\n7 menu Text38\n"  // Scroll Bot Now: ticks, then stays ticked
      "8 menu Text49\n"                 // Slow
      "9 menu Text39\n",                // Minimize
      Subjects(3));
  const JsonValue& state = run.State();
  EXPECT_EQ(state["ListsInterval"].number, 30000);
  EXPECT_TRUE(state["menu"]["Text20"]["checked"].boolean);
  EXPECT_FALSE(state["menu"]["Text51"]["checked"].boolean);
  EXPECT_TRUE(state["menu"]["Text37"]["checked"].boolean);
  EXPECT_FALSE(state["menu"]["Text22"]["checked"].boolean);
  EXPECT_TRUE(state["menu"]["Text38"]["checked"].boolean);
  EXPECT_EQ(state["Speed"].number, 1);
  EXPECT_TRUE(state["menu"]["Text49"]["checked"].boolean);
  EXPECT_FALSE(state["menu"]["Text47"]["checked"].boolean);
  EXPECT_TRUE(state["Main"]["minimized"].boolean);
  EXPECT_NE(state["settings"].text.find("NOTIFY=True"), std::string::npos);
  EXPECT_TRUE(run.Of("box").empty());
  EXPECT_TRUE(run.Of("prompt").empty());
}

TEST(OptionsMenu, ListRhythmAndSpeedMoveTheirTick) {
  struct Choice {
    const char* item;
    int interval;
    double speed;
    const char* ticked;
  };
  const Choice choices[] = {
      {"Text17", 1, 0, "Text17"},       {"Text18", 10000, 0, "Text18"}, {"Text19", 20000, 0, "Text19"},
      {"Text48", 30000, 0.5, "Text48"}, {"Text49", 30000, 1, "Text49"}, {"Text47", 30000, 0, "Text47"},
  };
  for (const Choice& choice : choices) {
    const ScenarioRun run = RunScript(std::string("1 menu ") + choice.item + "\n", Subjects(3));
    const JsonValue& state = run.State();
    EXPECT_EQ(state["ListsInterval"].number, choice.interval) << choice.item;
    EXPECT_EQ(state["Speed"].number, choice.speed) << choice.item;
    const bool rhythm = choice.interval != 30000;
    for (const char* item : rhythm ? std::vector<const char*>{"Text17", "Text18", "Text19", "Text20"}
                                   : std::vector<const char*>{"Text47", "Text48", "Text49"}) {
      EXPECT_EQ(state["menu"][item]["checked"].boolean, std::string(item) == choice.ticked)
          << choice.item << " " << item;
    }
  }
  // The rhythm chosen is the one Start announces and runs.
  const ScenarioRun started = RunScript("0 click Refresher\n1 menu Text18\n90 click Start\n", SmallMails());
  const std::vector<std::string> said = started.ServerSaid();
  EXPECT_NE(IndexOf(said, "\"/torvinsrv\" & send list [1][10 secs]"), -1);
  EXPECT_EQ(started.State()["ListsInterval"].number, 10000);
}

// "Delete Sent" answered 50.5 was taken as it was typed, and the count of forwarded mails, a whole
// number, never equalled it: the sent mail was never cleaned. Held whole (50), the clean-up comes
// after the fiftieth mail.
TEST(OptionsMenu, AFractionalDeleteSentAnswerStillCleansUpTheSentMail) {
  const ScenarioRun run = RunScript(
      "0 menu Text11\n0 answer 50.5\n1 click Refresher\n90 click Start\n"
      "120 chat bob: /TorvinSrv send 0-19\n120 chat amy: /TorvinSrv send 20-39\n120 chat cat: /TorvinSrv send 40-59\n",
      Subjects(60));
  ASSERT_EQ(run.outcome.exitCode, 0) << run.outcome.message;
  EXPECT_EQ(Caption(run, "Text11"), "Delete Sent [50.5]");
  EXPECT_EQ(run.TimesServerSaid("torvin' server \u00B7 [deleting sent mail, brb]"), 1);
  EXPECT_EQ(run.State()["TTMail"].number, 60);
}

// A stored "Max Blocks" of 0 was refused at start-up, so the block limit stayed 20. It allows
// only ranges of one mail, and single mails are served as ever.
TEST(OptionsMenu, AStoredMaxBlocksOfZeroAllowsOnlyOneMailRanges) {
  const ScenarioRun run = RunScript(
      "0 setting Max Blocks=0\n0 click Refresher\n90 click Start\n"
      "120 chat bob: /TorvinSrv send 4-4\n120 chat bob: /TorvinSrv send 5\n120 chat bob: /TorvinSrv send 6-7\n",
      SmallMails());
  ASSERT_EQ(run.outcome.exitCode, 0) << run.outcome.message;
  EXPECT_EQ(Caption(run, "Text24"), "Max Block [0]");
  const std::vector<std::string> said = run.ServerSaid();
  EXPECT_NE(IndexOf(said, "\"/torvinsrv\" & send x, x-y [0]"), -1);
  EXPECT_NE(IndexOf(said, "bob, exceeded block limit! [0]"), -1);
  int sentToBob = 0;
  for (const JsonValue& mail : run.Of("mail")) sentToBob += mail["to"].Strings() == std::vector<std::string>{"bob"};
  EXPECT_EQ(sentToBob, 2);
  EXPECT_EQ(Stored(run, "MAX BLOCKS"), "0");
}

TEST(OptionsMenu, APromptDuringTheStartUpLinesLetsTheRoomHearThemMeanwhile) {
  // The operator opens Max Block half a second in and answers only at 20 s: the start-up lines
  // are said while the prompt waits, and the answer still counts.
  const ScenarioRun run = RunScript("0.5 menu Text24\n20 answer 30\n", Subjects(3));
  EXPECT_EQ(run.outcome.exitCode, 0) << run.outcome.message;
  EXPECT_EQ(Caption(run, "Text24"), "Max Block [30]");
  const std::vector<JsonValue> prompts = run.Of("prompt");
  ASSERT_EQ(prompts.size(), 1u);
  EXPECT_GE(prompts[0]["t"].number, 20);
  int saidBefore = 0;
  for (const JsonValue& room : run.Of("room")) {
    if (room["from"].text == "TorvinSrv" && room["t"].number < 20) ++saidBefore;
  }
  EXPECT_EQ(saidBefore, 3);
}

}  // namespace
}  // namespace torvin::testing
