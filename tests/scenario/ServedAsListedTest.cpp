// The catalogue is what the folder holds, and nothing is served or announced that did not happen:
// refreshes cut short by a sign-off or a full folder, and a folder that no longer matches its
// catalogue.

#include <gtest/gtest.h>

#include "core/catalogue/CatalogueBuilder.h"
#include "support/ScenarioHarness.h"

namespace torvin::testing {
namespace {

std::vector<std::string> Mails501() {
  const auto text = ReadTextFile(SourcePath("examples/mails-501.txt"));
  return text ? ReadSubjects(*text).subjects : std::vector<std::string>{};
}

struct UnservableCase {
  const char* what;
  std::string script;
  std::vector<std::string> subjects;
  std::string box;
  std::string logged;
};

// Before, each of these announced "[Done Making Lists]", enabled Start and served the wrong mails
// under the catalogue's numbers ("bob [0] sent!" with mail 2 in the mail).
TEST(ServedAsListed, ARefreshWhoseListsDoNotReachTheFolderLeavesNothingToServe) {
  const std::string afterwards =
      "200 click Start\n"
      "230 chat bob: /TorvinSrv send 0\n"
      "260 chat amy: /TorvinSrv send list\n";
  const std::string notMatched = std::string("ERROR: ") + kListsNotMadeText;
  const UnservableCase cases[] = {
      {"a sign-off while the lists are written", "0 click Refresher\n25 signoff\n45 signon\n" + afterwards, Mails501(),
       notMatched, "list 1 was not taken by the client"},
      {"a sign-off during Automatic AOL", "0 click Refresher\n44 signoff\n70 signon\n" + afterwards, Mails501(),
       notMatched, "Automatic AOL did not finish"},
      {"a folder without room for the lists", "0 click Refresher\n" + afterwards, Subjects(32700),
       "ERROR: Your Incoming/Saved Mail Has No Room For 131 Lists. Delete Some Mails, Then Refresh Again.",
       "has room for 67 more mails, and the lists need 131"},
  };
  for (const UnservableCase& c : cases) {
    SCOPED_TRACE(c.what);
    const ScenarioRun run = RunScript(c.script, c.subjects);
    ASSERT_EQ(run.parseError, "");
    EXPECT_EQ(run.outcome.exitCode, 0) << run.outcome.message;

    std::vector<std::string> boxes;
    for (const JsonValue& box : run.Of("box")) boxes.push_back(box["title"].text + ": " + box["text"].text);
    EXPECT_EQ(boxes, std::vector<std::string>{c.box});
    EXPECT_TRUE(run.LogHas(c.logged)) << ::testing::PrintToString(run.log);
    EXPECT_EQ(run.TimesServerSaid("torvin' server · [done making lists]"), 0);
    EXPECT_EQ(run.StatusAt(199), "Status: Idle");
    // Start stays disabled: nothing is offered and nothing is served.
    EXPECT_EQ(run.TimesServerSaid("torvin' server · serving [" + std::to_string(c.subjects.size()) + "] mails"), 0);
    for (const JsonValue& mail : run.Of("mail")) EXPECT_NE(mail["to"].Strings(), std::vector<std::string>{"bob"});
    EXPECT_EQ(run.State()["ListTotal"].number, 0);
  }
}

// The list the client took before the sign-off arrives with the next Automatic AOL run, above the
// new lists: that catalogue does not match either, and the refresh after it deletes every old list.
TEST(ServedAsListed, RefreshesAfterAFailedOneEndInAServableCatalogue) {
  const ScenarioRun run = RunScript(
      "0 click Refresher\n25 signoff\n45 signon\n"
      "100 click Refresher\n"
      "250 click Refresher\n250 box no\n"
      "500 click Start\n530 chat bob: /TorvinSrv send 0\n",
      Mails501());
  EXPECT_EQ(run.outcome.exitCode, 0) << run.outcome.message;
  EXPECT_EQ(run.Of("box").size(), 3u);
  EXPECT_TRUE(run.LogHas("the folder holds 505 mails where the catalogue counts 504"))
      << ::testing::PrintToString(run.log);
  EXPECT_EQ(run.TimesServerSaid("torvin' server · [done making lists]"), 1);
  EXPECT_EQ(run.TimesServerSaid("bob [0] sent!"), 1);
  EXPECT_EQ(run.State()["ListTotal"].number, 3);
}

}  // namespace
}  // namespace torvin::testing
