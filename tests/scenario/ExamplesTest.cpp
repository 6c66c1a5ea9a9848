// The scenarios of examples/, run in-process, with the transcript events that show each one's point.

#include <gtest/gtest.h>

#include "support/ScenarioHarness.h"

namespace torvin::testing {
namespace {

// Plays example files and short inline scripts through the harness, each with its own list of
// mails, and checks what the finished run holds. A test starts a run, asserts that the script was
// parsed where it came from a file, and then reads two kinds of evidence: the transcript events
// picked by kind with Of, and the state left at the end from State. Room lines, mails and counters
// are compared with each other, so a number in the state is backed by something the chatters or
// the operator saw. The tests keep nothing between them but the server's name and one search
// helper.
constexpr const char* kServer = "TorvinSrv";

// Stops at the first line that holds the part as a plain, case-sensitive substring. An empty list
// of lines gives false. Neither the line's position nor the number of matches is looked at, so
// tests that depend on a count or an order need their own loop or a look at back().
bool AnyLineContains(const std::vector<std::string>& lines, const std::string& part) {
  for (const std::string& line : lines) {
    if (line.find(part) != std::string::npos) return true;
  }
  return false;
}

TEST(Examples, ServeOneMailMergesRequestersAndReportsADeadRecipient) {
  const ScenarioRun run = RunExample("serve-one-mail.txt", "mails-small.txt");
  // ASSERT ends the test here when the script was not parsed, so the later checks do not pile up
  // failures about a run that never played.
  ASSERT_EQ(run.parseError, "");
  EXPECT_EQ(run.outcome.exitCode, 0) << run.outcome.message;

  int forwardsOfMail2 = 0;
  for (const JsonValue& mail : run.Of("mail")) {
    // Choosing by subject leaves out the catalogue mail and the forwards of other mails.
    if (mail["subject"].text != "Midnight Diner MIDI Tune") continue;
    ++forwardsOfMail2;
    EXPECT_EQ(mail["to"].Strings().size(), 3u);
  }
  // This also guards the recipient check in the loop, which would pass unseen if no mail had the
  // subject. One mail with three addresses is the merge; three mails with one address each would
  // give 3 here.
  EXPECT_EQ(forwardsOfMail2, 1);
  const std::vector<std::string> said = run.RoomLinesOf(kServer);
  // A recipient who cannot be reached is named in the room and does not fail the run, since the
  // exit code above must still be 0.
  EXPECT_TRUE(AnyLineContains(said, "goneguy [5] is dead!"));
  EXPECT_TRUE(AnyLineContains(said, "torvin' server · serving [12] mails"));
  EXPECT_TRUE(AnyLineContains(said, "torvin' server · [stopped]"));

  const JsonValue& state = run.State();
  EXPECT_EQ(state["event"].text, "state");
  EXPECT_EQ(state["List5"].number, 12);
  EXPECT_EQ(state["ListTotal"].number, 1);
  // Mails are counted, not recipients: the merged forward alone went to three people, so a count
  // by recipient would be at least 3.
  EXPECT_EQ(state["TTMail"].number, 2);
  EXPECT_NE(state["settings"].text.find("MAILS=2"), std::string::npos) << state["settings"].text;
  EXPECT_EQ(state["menu"]["Text20"]["caption"].text, "Every 30 Secs");
  EXPECT_TRUE(state["menu"]["Text20"]["checked"].boolean);
}

TEST(Examples, CatalogueOf501MakesThreeListsServesFindsAndBans) {
  const ScenarioRun run = RunExample("catalogue.txt", "mails-501.txt");
  ASSERT_EQ(run.parseError, "");
  EXPECT_EQ(run.outcome.exitCode, 0) << run.outcome.message;

  std::vector<JsonValue> lists;
  for (const JsonValue& mail : run.Of("mail")) {
    // Whole-vector equality accepts only a mail whose single address is the server, which is how
    // the catalogue lists are told from mails to chatters.
    if (mail["to"].Strings() == std::vector<std::string>{kServer}) lists.push_back(mail);
  }
  // The numbering starts at 0 and a list holds 250 entries here: 0 to 249, 250 to 499, and 500
  // alone in the third. The assertion also has to come before lists[0] and lists[2] are read.
  ASSERT_EQ(lists.size(), 3u);
  EXPECT_EQ(lists[0]["subject"].text, "torvin' server · vyre| list # 1");
  EXPECT_EQ(lists[2]["subject"].text, "torvin' server · vyre| list # 3");
  // rfind with position 0 can only match at the very start, so this is a starts-with test.
  EXPECT_EQ(lists[0]["body"].text.rfind("0. Sunset Beach Wallpaper (jpg)\r1. ", 0), 0u);
  EXPECT_EQ(lists[1]["body"].text.rfind("250. ", 0), 0u);
  // Compared whole, unlike the two before it, to show that the last list has one entry and nothing
  // after it.
  EXPECT_EQ(lists[2]["body"].text, "500. Sunset Cabin Screensaver\r");

  const std::vector<std::string> said = run.RoomLinesOf(kServer);
  EXPECT_TRUE(AnyLineContains(said, "lists [1-3] sent!"));
  EXPECT_TRUE(AnyLineContains(said, "amy [26] results for [sunset] were sent"));
  EXPECT_TRUE(AnyLineContains(said, "pest, you have [1] warnings left!"));
  EXPECT_TRUE(AnyLineContains(said, "pest, you are now banned!"));

  const JsonValue& state = run.State();
  // The list keeps the capital of the name, while the room lines checked above have it in lower
  // case.
  EXPECT_EQ(state["List4"].Strings(), std::vector<std::string>{"Pest"});
  EXPECT_TRUE(state["List1"].items.empty());
  EXPECT_EQ(state["ListTotal"].number, 3);
  EXPECT_EQ(state["List5"].number, 501);
}

TEST(Examples, OldListsAreReusedThenDeletedAndRebuilt) {
  const ScenarioRun run = RunExample("old-lists.txt", "mails-small.txt");
  ASSERT_EQ(run.parseError, "");
  EXPECT_EQ(run.outcome.exitCode, 0) << run.outcome.message;

  const std::vector<JsonValue> boxes = run.Of("box");
  // Both boxes are indexed below, so a shorter vector has to end the test here.
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0]["title"].text, "REUSE OLD LISTS");
  EXPECT_EQ(boxes[0]["answer"].text, "yes");
  EXPECT_EQ(boxes[1]["answer"].text, "no");
  // One catalogue mail from the first refresh, none on reuse, one after the deletion.
  int catalogueMails = 0;
  // The comparison gives a bool, which adds 1 for a mail to the server alone and 0 for any other.
  for (const JsonValue& mail : run.Of("mail"))
    catalogueMails += mail["to"].Strings() == std::vector<std::string>{kServer};
  EXPECT_EQ(catalogueMails, 2);
  const std::vector<std::string> said = run.RoomLinesOf(kServer);
  EXPECT_TRUE(AnyLineContains(said, "torvin' server · [using old lists]"));
  // The total describes the current catalogue and does not add up over refreshes: two catalogue
  // mails went out, yet it is 1.
  EXPECT_EQ(run.State()["ListTotal"].number, 1);
  EXPECT_EQ(run.State()["List5"].number, 12);
}

TEST(Examples, RefreshAfterRefreshMakesTheListsEveryTime) {
  const ScenarioRun run = RunExample("refresh-again.txt", "mails-501.txt", {}, /*seed=*/3);
  ASSERT_EQ(run.parseError, "");
  EXPECT_EQ(run.outcome.exitCode, 0) << run.outcome.message;

  const std::vector<JsonValue> boxes = run.Of("box");
  ASSERT_EQ(boxes.size(), 3u);
  for (const JsonValue& box : boxes) EXPECT_EQ(box["title"].text, "REUSE OLD LISTS") << box["text"].text;
  // Three lists from the first refresh and from each refresh told no; none on reuse.
  int catalogueMails = 0;
  for (const JsonValue& mail : run.Of("mail"))
    catalogueMails += mail["to"].Strings() == std::vector<std::string>{kServer};
  // Three boxes after the first refresh make four refreshes in all. Nine mails at three lists each
  // are three builds, so exactly one of the boxes led to reuse.
  EXPECT_EQ(catalogueMails, 9);
  int made = 0;
  for (const std::string& line : run.RoomLinesOf(kServer)) {
    made += line.find("[done making lists]") != std::string::npos;
  }
  // One announcement for each build, three in all; the refresh that reused the old lists must not
  // add a fourth.
  EXPECT_EQ(made, 3);
  EXPECT_EQ(run.State()["ListTotal"].number, 3);
  EXPECT_EQ(run.State()["List5"].number, 501);
}

TEST(Examples, RestartDeletesSentMailAndReturnsToTheRoom) {
  const ScenarioRun run = RunExample("restart.txt", "mails-small.txt");
  ASSERT_EQ(run.parseError, "");
  EXPECT_EQ(run.outcome.exitCode, 0) << run.outcome.message;

  const std::vector<std::string> said = run.RoomLinesOf(kServer);
  EXPECT_TRUE(AnyLineContains(said, "[deleting sent mail, brb]"));
  EXPECT_TRUE(AnyLineContains(said, "[restart complete]"));
  // Served after the restart, so the client came back to the room.
  EXPECT_TRUE(AnyLineContains(said, "dan [4] sent!"));
  EXPECT_EQ(run.State()["TTMail"].number, 4);
}

TEST(Examples, ASignOffInTheMiddleOfAForwardLosesNoRequest) {
  const ScenarioRun run = RunExample("signoff-mid-forward.txt", "mails-small.txt");
  ASSERT_EQ(run.parseError, "");
  EXPECT_EQ(run.outcome.exitCode, 0) << run.outcome.message;

  // Mail 4 was being forwarded when the client signed off; it reaches dan after the restart.
  int mailsToDan = 0;
  for (const JsonValue& mail : run.Of("mail")) {
    if (mail["to"].Strings() == std::vector<std::string>{"dan"}) ++mailsToDan;
  }
  // The count covers the whole run, so it catches both errors: a request lost at the sign-off
  // would leave fewer than 2, and a forward repeated after the restart would give more.
  EXPECT_EQ(mailsToDan, 2);
  EXPECT_TRUE(run.State()["List1"].items.empty());
  EXPECT_EQ(run.State()["TTMail"].number, 2);
}

TEST(Examples, OptionsMenuChangesSettingsPausesMailsAndExits) {
  const ScenarioRun run = RunExample("options-menu.txt", "mails-small.txt");
  ASSERT_EQ(run.parseError, "");
  EXPECT_EQ(run.outcome.exitCode, 0) << run.outcome.message;

  ASSERT_EQ(run.Of("popup").size(), 1u);
  EXPECT_EQ(run.Of("popup")[0]["menu"].text, "Text1");
  const std::vector<JsonValue> boxes = run.Of("box");
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0]["text"].text, "Please Pick A Number Between (5 - 100). ");
  EXPECT_EQ(boxes[1]["text"].text, "You Can't Change The Delete Mail Number When The Server Is On. ");
  const std::vector<std::string> said = run.RoomLinesOf(kServer);
  EXPECT_TRUE(AnyLineContains(said, "\"/torvinsrv\" & send x, x-y [8]"));
  EXPECT_TRUE(AnyLineContains(said, "\"/torvinsrv\" & send list [1][10 secs]"));
  EXPECT_TRUE(AnyLineContains(said, "[unpaused pending mails"));
  // back() on an empty vector is undefined, so the check has to end the test before the next line.
  ASSERT_FALSE(said.empty());
  EXPECT_NE(said.back().find("total mails sent since installed"), std::string::npos) << "the goodbye ends the run";
  int toBob = 0;
  for (const JsonValue& mail : run.Of("mail")) {
    if (mail["to"].Strings() != std::vector<std::string>{"bob"}) continue;
    ++toBob;
    EXPECT_GT(mail["t"].number, 140);  // held back while pending mails were paused
  }
  // Without this count the time check in the loop would pass even if bob got no mail at all.
  EXPECT_EQ(toBob, 3);

  const JsonValue& state = run.State();
  EXPECT_EQ(state["menu"]["Text15"]["caption"].text, "Mails Per List [62.5]");
  EXPECT_EQ(state["Speed"].number, 0.5);
  // Kept in milliseconds: the 10 secs announced in the room are 10000 here.
  EXPECT_EQ(state["ListsInterval"].number, 10000);
  EXPECT_FALSE(state["Main"]["visible"].boolean);
  // The caption shows 62.5 but the file gets the whole number 62, not 63. The line end in the
  // search makes the value exact, so 620 or 62.5 would not match.
  EXPECT_NE(state["settings"].text.find("LISTSIZE=62\r\n"), std::string::npos);
  EXPECT_NE(state["settings"].text.find("MAILS=123\r\n"), std::string::npos);
}

TEST(Examples, MailboxToolsTidyTheFlashmailBeforeTheCatalogueIsMade) {
  const ScenarioRun run = RunExample("mailbox-tools.txt", "mails-untidy.txt");
  ASSERT_EQ(run.parseError, "");
  EXPECT_EQ(run.outcome.exitCode, 0) << run.outcome.message;

  // Old lists gone, duplicates gone, the rest sorted; the new catalogue mail filed on top.
  const std::vector<std::string> tidy = {
      "Autumn Canyon Sound Clip", "Midnight Diner MIDI Tune",  "quiet orchard poem",  "Rainy Harbor Screensaver",
      "Rainy harbor screensaver", "Sunset Over The Bay (jpg)", "Zebra Crossing Photo"};
  std::vector<std::string> expected = {"torvin' server · vyre| list # 1"};
  expected.insert(expected.end(), tidy.begin(), tidy.end());
  // The order ignores case, as "quiet orchard poem" stands between Midnight and Rainy; by
  // character code it would come after Zebra. Removing duplicates does not ignore it, as the two
  // Rainy Harbor subjects that differ only in case both stay.
  EXPECT_EQ(run.State()["Flashmail"].Strings(), expected);
  // Seven is the size of tidy: the catalogue mail on top of the folder is not counted among the
  // mails on offer.
  EXPECT_EQ(run.State()["List5"].number, 7);
  EXPECT_TRUE(run.Of("box").empty()) << "no old lists were left for the refresh to ask about";

  const std::vector<JsonValue> mails = run.Of("mail");
  ASSERT_EQ(mails.size(), 2u);
  // The numbers follow the sorted order from 0, which shows that the catalogue was built after the
  // sorting.
  EXPECT_EQ(mails[0]["body"].text.rfind("0. Autumn Canyon Sound Clip\r1. Midnight Diner MIDI Tune\r", 0), 0u);
  EXPECT_EQ(mails[1]["to"].Strings(), std::vector<std::string>{"VyreOwner"});
  // The body is compared whole, date included, so the run must use a fixed calendar and not the
  // machine's. The catalogue mail sent before it does not count as served, hence the 0.
  EXPECT_EQ(mails[1]["body"].text, "Date: 8/9/2000\rTotal Served: 0");
  const std::vector<std::string> said = run.RoomLinesOf(kServer);
  EXPECT_TRUE(AnyLineContains(said, "torvin' server · [done killing flashmail dupes]"));
  EXPECT_TRUE(AnyLineContains(said, "torvin' server · [done sorting flashmail]"));
}

TEST(Examples, TheSecondaryWindowsAndTheBannedListDoTheirWork) {
  const ScenarioRun run = RunExample("windows.txt", "mails-small.txt");
  ASSERT_EQ(run.parseError, "");
  EXPECT_EQ(run.outcome.exitCode, 0) << run.outcome.message;

  const std::vector<std::string> said = run.RoomLinesOf(kServer);
  // The greetings saved in the Chat Messages window end the forwarding notices.
  EXPECT_TRUE(AnyLineContains(said, "amy [2] enjoy!") || AnyLineContains(said, "amy [2] come back soon"));
  // The Chat Room window's line, said like the server's own.
  EXPECT_TRUE(AnyLineContains(said, "\u2013\u2022\u00B4) hello lounge, serving soon"));
  // The ban options changed in the Banning window: the second mistake bans.
  EXPECT_TRUE(AnyLineContains(said, "pest, you have [1] warnings left!"));
  EXPECT_TRUE(AnyLineContains(said, "pest, you are now unbanned!"));
  EXPECT_TRUE(AnyLineContains(said, "total mails sent to now \u00B7 [2]"));

  const std::vector<JsonValue> popups = run.Of("popup");
  ASSERT_EQ(popups.size(), 1u);
  EXPECT_EQ(popups[0]["items"].items.size(), 2u);

  const JsonValue& state = run.State();
  // The room lines are searched without regard to order, so this is the check that shows pest
  // listed at the end in spite of the unban announced earlier.
  EXPECT_EQ(state["List4"].Strings(), std::vector<std::string>{"pest"});
  EXPECT_TRUE(state["windows"]["Stats"]["visible"].boolean);
  // The window keeps the capitals as entered, although the room hears the greetings in lower case.
  EXPECT_EQ(state["windows"]["Messages"]["controls"]["List1"].Strings(),
            (std::vector<std::string>{"Enjoy!", "Come Back Soon"}));
  // No members at all is stricter than a visible flag that is false: a window merely hidden would
  // still fail here if it were listed.
  EXPECT_TRUE(state["windows"]["ChatRoom"].members.empty()) << "closed at the end";
  EXPECT_FALSE(state["menu"]["Text30"]["checked"].boolean);
  EXPECT_NE(state["settings"].text.find("DUPLICATE=1\r\n"), std::string::npos);
  // This limit agrees with the warning above: 2 mistakes allowed less 1 made leaves [1].
  EXPECT_NE(state["settings"].text.find("ERRORS=2\r\n"), std::string::npos);
}

// The script the Windows build plays on its native windows runs headless to the same end.
TEST(Examples, EveryWindowOfTheOperatorsSurfaceInOneRun) {
  const ScenarioRun run = RunExample("windows-every.txt", "mails-small.txt");
  ASSERT_EQ(run.parseError, "");
  EXPECT_EQ(run.outcome.exitCode, 0) << run.outcome.message;

  const std::vector<std::string> said = run.RoomLinesOf(kServer);
  EXPECT_TRUE(AnyLineContains(said, "hello lounge, serving soon"));
  EXPECT_TRUE(AnyLineContains(said, "pest, you are now unbanned!"));
  EXPECT_EQ(run.Of("prompt").size(), 3u);
  EXPECT_EQ(run.Of("box").size(), 3u) << "one number out of range, two refusals while serving";
  ASSERT_EQ(run.Of("popup").size(), 1u);

  const JsonValue& state = run.State();
  EXPECT_EQ(state["List4"].Strings(), std::vector<std::string>{"pest"});
  EXPECT_NE(state["settings"].text.find("LISTSIZE=62\r\n"), std::string::npos);
  EXPECT_NE(state["settings"].text.find("MAX BLOCKS=8\r\n"), std::string::npos);
}

// The script the Windows build plays against aolsim.exe with a client that comes back runs
// headless to the same end: every request served, the client's absences named, nothing dropped.
TEST(Examples, AClientThatComesBackAndAFolderWindowClosedChangeNothingForTheChatters) {
  const ScenarioRun run = RunExample("windows-client-back.txt", "mails-small.txt");
  ASSERT_EQ(run.parseError, "");
  EXPECT_EQ(run.outcome.exitCode, 0) << run.outcome.message;

  std::vector<std::pair<std::string, std::string>> served;
  for (const DeliveredMail& mail : run.Delivered()) {
    // Needs at least one address in each delivered mail, because front() is taken from any list
    // that differs from the server's own. Only the first address is kept.
    if (mail.to != std::vector<std::string>{kServer}) served.emplace_back(mail.to.front(), mail.subject);
  }
  // Comparing the whole vector fixes the order as well as the content, so a mail that is missing,
  // repeated or out of turn fails.
  EXPECT_EQ(served, (std::vector<std::pair<std::string, std::string>>{{"bob", "Midnight Diner MIDI Tune"},
                                                                      {"amy", "Golden Meadow Photo Pack"},
                                                                      {"eve", "Neon Boardwalk Animated GIF"},
                                                                      {"cat", "Rainy Harbor Screensaver"},
                                                                      {"dan", "Quiet Orchard Poem"}}));
  EXPECT_FALSE(AnyLineContains(run.RoomLinesOf(kServer), "could not be sent!"));
  // The two moments fall in different absences, first the client not running and then running but
  // not signed on. They depend on the times in the script and must move with them.
  EXPECT_EQ(run.StatusAt(130), "Status: Waiting For AOL To Start");
  EXPECT_EQ(run.StatusAt(195), "Status: Waiting For AOL To Sign On");
  EXPECT_TRUE(run.State()["List1"].Strings().empty());
}

TEST(ScenarioRunner, RunsToTheEndOfAScriptAndAHiddenMenuItemDoesNothing) {
  const ScenarioRun ended = RunScript("5 chat bob: hello\n10 end\n", Subjects(3));
  EXPECT_EQ(ended.outcome.exitCode, 0);
  // The end action at 10 s must stop the run itself; left to the idle limit of a minute, the run
  // would go well past 11.
  EXPECT_LT(ended.State()["t"].number, 11);
  EXPECT_TRUE(ended.Said("bob", "hello"));

  // The screen-name menu has not been filled, so its item is hidden: choosing it does nothing.
  const ScenarioRun hidden = RunScript("1 join bob\n2 menu ItemName5\n", Subjects(3));
  EXPECT_EQ(hidden.outcome.exitCode, 0) << hidden.outcome.message;
  EXPECT_TRUE(hidden.State()["List4"].items.empty());
}

TEST(ScenarioRunner, ADisabledButtonDoesNothingAndAnIdleRunEndsAfterAMinute) {
  // A click on a disabled button does nothing; an idle server ends the run after 60 s.
  const ScenarioRun run = RunScript("1 click Start\n", Subjects(3));
  EXPECT_EQ(run.outcome.exitCode, 0);
  EXPECT_TRUE(run.Of("box").empty());
  // The caption turns to "&stop" once serving begins, so the unchanged text shows that the click
  // started nothing.
  EXPECT_EQ(run.State()["Start"].text, "&start");
  // The click at 1 s plus 60 s of idling gives about 61, and the upper bound leaves a few seconds
  // of slack.
  EXPECT_GE(run.State()["t"].number, 60);
  EXPECT_LT(run.State()["t"].number, 70);
}

}  // namespace
}  // namespace torvin::testing
