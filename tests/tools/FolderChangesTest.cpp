// The tools against the client's folder: the same results as the procedures they replace on a
// folder of a few thousand shuffled mails, with far fewer round trips; every change verified, so
// that a move or a deletion the client ignored is tried again or stops the tool.

#include <gtest/gtest.h>

#include <random>

#include "core/tools/TopMovePlan.h"
#include "support/LiteralProcedures.h"
#include "tools/ToolRig.h"

namespace torvin::testing {
namespace {

// The expected result comes from one of two places: the literal procedures run over the same
// subjects, or small folders with the outcome written out by hand. Each test builds a rig on a
// folder, picks a tool by its menu item (Text31 sorts, Text32 kills duplicates, Text41 removes old
// lists) and then compares the folder, the client's event log and what the operator was shown.
// Faults go into the client's options before the rig is built, while interruptions are raised by
// listeners on the log during the run.
const std::string kMarker = kCatalogueMarker;

// A few thousand subjects in random order: shared subjects in several letter cases, blanks that
// count, colons, and some old catalogue mails.
std::vector<std::string> ShuffledSubjects(int count, unsigned seed) {
  std::mt19937 random(seed);
  const char* stems[] = {"Rain Walk", "rain walk", "RAIN WALK", "Sunset", "Sunset ",
                         "Re: Midi",  "Midi:2",    "zed",       "A",      "a1"};
  std::vector<std::string> subjects;
  for (int i = 0; i < count; ++i) {
    const unsigned pick = random() % 100;
    if (pick < 3) {
      subjects.push_back(kMarker + std::to_string(random() % 9 + 1));
    } else if (pick < 40) {
      subjects.push_back(stems[random() % 10]);  // many mails share these exactly
    } else {
      subjects.push_back(std::string(stems[random() % 10]) + " " + std::to_string(random() % 1000));
    }
  }
  return subjects;
}

TEST(FolderChanges, TheSorterOrdersAShuffledFolderAsTheLiteralProcedureWithEachSubjectReadOnce) {
  const std::vector<std::string> subjects = ShuffledSubjects(3000, 5);
  ToolRig rig(subjects);
  ASSERT_TRUE(rig.Choose("Text31"));

  const LiteralSortResult literal = LiteralSort(subjects);
  EXPECT_EQ(rig.Order(), literal.order);
  EXPECT_EQ(rig.SubjectReads(), 3000);
  const int moves = rig.Logged(ToolRig::Kind::ItemMoved);
  EXPECT_EQ(moves, static_cast<int>(PlanTopMoves(SortedFlashmailOrder(subjects)).moves.size()));
  EXPECT_LE(moves, literal.moves);
  EXPECT_EQ(rig.MoveGestures(), moves) << "no move was asked twice";
  EXPECT_FALSE(rig.FolderOpen());
  EXPECT_FALSE(rig.client->imsOff());
  EXPECT_TRUE(rig.dialogs.shown.empty());
  EXPECT_EQ(rig.state().Status.Caption(), StatusText(Activity::Idle));
}

TEST(FolderChanges, TheDuplicateKillerLeavesWhatTheLiteralProcedureLeavesWithOneDeletionPerDuplicate) {
  const std::vector<std::string> subjects = ShuffledSubjects(3000, 6);
  ToolRig rig(subjects);
  ASSERT_TRUE(rig.Choose("Text32"));

  const LiteralKillResult literal = LiteralKill(subjects);
  EXPECT_EQ(rig.Order(), literal.order);
  EXPECT_EQ(rig.SubjectReads(), 3000);
  EXPECT_EQ(rig.Logged(ToolRig::Kind::ItemDeleted), literal.deletions);
  // A tenth of 3000 x 3000 is 900,000 reads, against the tool's 3000.
  EXPECT_GT(literal.subjectReads, 3000LL * 3000 / 10) << "what the literal procedure reads instead";
  EXPECT_FALSE(rig.FolderOpen());
  EXPECT_FALSE(rig.menu().Find("Text32")->checked);
}

TEST(FolderChanges, TheOldListCleanerLeavesWhatTheLiteralProcedureLeaves) {
  const std::vector<std::string> subjects = ShuffledSubjects(3000, 7);
  ToolRig rig(subjects);
  ASSERT_TRUE(rig.Choose("Text41"));

  EXPECT_EQ(rig.Order(), LiteralClean(subjects));
  EXPECT_EQ(rig.state().List8.Items(), rig.Subjects()) << "the work list matches the client's list";
  EXPECT_TRUE(rig.FolderOpen()) << "the folder window stays open";
}

TEST(FolderChanges, ChoosingTheDuplicateKillerAgainStopsItBeforeItsNextDeletion) {
  std::vector<std::string> subjects(40, "same");
  ToolRig rig(subjects);
  // The count equals 5 at one deletion only, so the stop is chosen once; a second click could
  // start the tool again. Posting it lets the client finish reporting the deletion before the menu
  // item runs.
  rig.client->log().AddListener([&rig](const sim::ClientEvent& event) {
    if (event.kind == ToolRig::Kind::ItemDeleted && rig.Logged(ToolRig::Kind::ItemDeleted) == 5) {
      rig.loop.Post([&rig] { rig.menu().Find("Text32")->Click(); });
    }
  });
  ASSERT_TRUE(rig.Choose("Text32"));
  EXPECT_EQ(rig.Logged(ToolRig::Kind::ItemDeleted), 5);
  // Of 40 equal mails 39 are duplicates; five deletions leave 35, so the stop came long before the
  // work ran out.
  EXPECT_EQ(rig.Subjects().size(), 35u);
  EXPECT_FALSE(rig.menu().Find("Text32")->checked);
  EXPECT_TRUE(rig.dialogs.shown.empty()) << "a stop by the operator is no fault";
}

TEST(FolderChanges, TheRoomAndTheOperatorAreServedDuringALongSort) {
  const std::vector<std::string> subjects = ShuffledSubjects(3000, 8);
  ToolRig rig(subjects);
  Micros lineSaidAt = 0;
  Micros lastMoveAt = 0;
  rig.client->log().AddListener([&](const sim::ClientEvent& event) {
    if (event.kind == ToolRig::Kind::ItemMoved) {
      lastMoveAt = event.at;
      if (rig.Logged(ToolRig::Kind::ItemMoved) == 100) {
        rig.state().chatQueue.Append("said while sorting");
        rig.Click(rig.state().Refresher);
      }
    }
    if (event.kind == ToolRig::Kind::RoomLine && event.text.find("said while sorting") != std::string::npos)
      lineSaidAt = event.at;
  });
  ASSERT_TRUE(rig.Choose("Text31"));
  EXPECT_GT(lineSaidAt, 0);
  EXPECT_LT(lineSaidAt, lastMoveAt) << "the chat output ran while mails were still moving";
  EXPECT_EQ(rig.Order(), LiteralSort(subjects).order) << "and the refresh button did nothing meanwhile";
  EXPECT_EQ(rig.state().ListTotal, 0);
  EXPECT_TRUE(rig.state().Refresher.Enabled());
}

// A tool on a folder whose client ignores some changes.
struct FlakyCase {
  const char* what;
  const char* item;
  std::vector<std::string> subjects;
  // The first two members list the move and deletion attempts to ignore. Attempts count from 1 and
  // a retry takes the next number, so {3} loses one try and {3, 4} loses a try and its retry.
  sim::IgnoredChanges ignored;
  std::vector<std::string> after;
  // The box that says the tool stopped; empty when the second try succeeded.
  std::string box;
};

TEST(FolderChanges, AChangeTheClientIgnoredIsTriedOnceMoreThenTheToolStops) {
  const FlakyCase cases[] = {
      {"a move ignored once", "Text31", {"e", "d", "c", "b", "a"}, {{3}, {}, 0, 0}, {"a", "b", "c", "d", "e"}, ""},
      {"a move ignored twice: two made, the third not",
       "Text31",
       {"e", "d", "c", "b", "a"},
       {{3, 4}, {}, 0, 0},
       {"c", "d", "e", "b", "a"},
       "AOL Did Not Move \"b\" To The Top. The Sort Has Stopped And The Flashmail Is Left As It Is. "},
      {"every other move ignored", "Text31", {"e", "d", "c", "b", "a"}, {{}, {}, 2, 0}, {"a", "b", "c", "d", "e"}, ""},
      {"a deletion ignored once", "Text32", {"a", "b", "a", "a", "c"}, {{}, {1}, 0, 0}, {"a", "b", "c"}, ""},
      {"a deletion ignored twice",
       "Text32",
       {"a", "b", "a", "a", "c", "b"},
       {{}, {2, 3}, 0, 0},
       {"a", "b", "a", "a", "c"},
       "AOL Did Not Delete \"a\" At Position 3. Killing Dupes Has Stopped And The Flashmail Is Left As It Is. "},
      {"an old list's deletion ignored once",
       "Text41",
       {"a", kMarker + "1", kMarker + "2"},
       {{}, {2}, 0, 0},
       {"a"},
       ""},
      {"an old list's deletion ignored twice",
       "Text41",
       {"a", kMarker + "1", "b", kMarker + "2"},
       {{}, {1, 2}, 0, 0},
       {"a", kMarker + "1", "b", kMarker + "2"},
       "AOL Did Not Delete \"" + kMarker +
           "1\" At Position 1. Deleting Old Lists Has Stopped And The Flashmail Is Left As It Is. "},
  };
  for (const FlakyCase& c : cases) {
    SCOPED_TRACE(c.what);
    sim::Options options;
    options.faults.ignoredChanges = c.ignored;
    ToolRig rig(c.subjects, options);
    ASSERT_TRUE(rig.Choose(c.item));
    EXPECT_EQ(rig.Subjects(), c.after);
    if (c.box.empty()) {
      EXPECT_TRUE(rig.dialogs.shown.empty());
    } else {
      ASSERT_EQ(rig.dialogs.shown.size(), 1u);
      EXPECT_EQ(rig.dialogs.shown[0].title, "ERROR");
      EXPECT_EQ(rig.dialogs.shown[0].text, c.box);
    }
    EXPECT_EQ(rig.state().Status.Caption(), StatusText(Activity::Idle));
    EXPECT_TRUE(rig.state().Refresher.Enabled()) << "the catalogue can be made again";
    EXPECT_FALSE(rig.client->imsOff());
  }
}

TEST(FolderChanges, AStoppedSortSaysSoInTheStatusLine) {
  sim::Options options;
  options.faults.ignoredChanges.everyNthMove = 1;
  ToolRig rig({"b", "a"}, options);
  std::vector<std::string> status;
  rig.state().Status.onChange = [&status](const std::string& text) { status.push_back(text); };
  ASSERT_TRUE(rig.Choose("Text31"));
  EXPECT_EQ(rig.Subjects(), (std::vector<std::string>{"b", "a"}));
  EXPECT_EQ(rig.MoveGestures(), 2) << "tried, then tried once more";
  ASSERT_GE(status.size(), 2u);
  EXPECT_EQ(status[status.size() - 2], "Status: Sort Stopped, AOL Did Not Move A Mail");
  EXPECT_EQ(status.back(), StatusText(Activity::Idle));
}

}  // namespace
}  // namespace torvin::testing
