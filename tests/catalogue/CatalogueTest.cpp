#include <gtest/gtest.h>

#include "core/catalogue/CatalogueBuilder.h"
#include "core/winsys/WindowOps.h"
#include "support/NumberedSubjects.h"
#include "support/ServerRig.h"
#include "support/TextListItems.h"

namespace torvin::testing {
namespace {

std::string ListBody(int from, int to) {
  std::string body;
  for (int n = from; n <= to; ++n) body += std::to_string(n) + ". Subject " + std::to_string(n) + "\r";
  return body;
}

bool Refresh(ServerRig& rig) {
  rig.Click(rig.state().Refresher);
  return rig.RunUntil([&] { return rig.state().Start.Enabled() && rig.state().Refresher.Enabled(); }, 1200);
}

struct CatalogueCase {
  int subjects;
  std::vector<std::pair<int, int>> lists;
};

class CatalogueSizes : public ::testing::TestWithParam<CatalogueCase> {};

TEST_P(CatalogueSizes, ListsOf250AreMailedToTheServerAndFetched) {
  const CatalogueCase& c = GetParam();
  ServerRig rig;
  rig.client->AddFlashmails(NumberedSubjects(c.subjects, "Subject "));
  rig.StartServer();
  ASSERT_TRUE(Refresh(rig));

  const auto mails = rig.Delivered();
  ASSERT_EQ(mails.size(), c.lists.size());
  for (size_t k = 0; k < c.lists.size(); ++k) {
    EXPECT_EQ(mails[k].to, (std::vector<std::string>{"TorvinSrv"}));
    EXPECT_EQ(mails[k].subject, std::string(kCatalogueMarker) + std::to_string(k + 1));
    EXPECT_EQ(mails[k].body, ListBody(c.lists[k].first, c.lists[k].second));
  }
  EXPECT_EQ(rig.state().ListTotal, static_cast<int>(c.lists.size()));
  EXPECT_EQ(rig.state().List5.Count(), c.subjects);
  // Automatic AOL filed them at the top of the folder, where serving looks for them.
  for (size_t k = 0; k < c.lists.size(); ++k) {
    EXPECT_NE(rig.client->flashmail()[k].subject.find(kCatalogueMarker), std::string::npos);
  }
  EXPECT_EQ(rig.state().Status.Caption(), "Status: Idle");
}

INSTANTIATE_TEST_SUITE_P(Sizes, CatalogueSizes,
                         ::testing::Values(CatalogueCase{500, {{0, 249}, {250, 499}}},
                                           CatalogueCase{501, {{0, 249}, {250, 499}, {500, 500}}}));

class OldListsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // As a refresh leaves them: the last list on top.
    for (int k = 3; k >= 1; --k)
      rig.client->AddFlashmail("TorvinSrv", std::string(kCatalogueMarker) + std::to_string(k));
    rig.client->AddFlashmails(NumberedSubjects(5, "Subject "));
    rig.StartServer();
  }
  ServerRig rig;
};

TEST_F(OldListsTest, ReusedWhenTheOperatorSaysYes) {
  rig.dialogs.boxAnswers.push_back(BoxAnswer::Yes);
  ASSERT_TRUE(Refresh(rig));
  ASSERT_EQ(rig.dialogs.shown.size(), 1u);
  EXPECT_EQ(rig.dialogs.shown[0].title, "REUSE OLD LISTS");
  EXPECT_EQ(rig.dialogs.shown[0].text,
            "Torvin' Server Has Found 3 Lists That Are Old, Would You Like To Reuse Them?\r"
            "(IF PROBLEMS OCCUR YOU MIGHT WANT TO JUST MAKE NEW ONES)");
  EXPECT_EQ(rig.state().ListTotal, 3);
  EXPECT_EQ(ItemsOf(rig.state().List5), NumberedSubjects(5, "Subject "));
  EXPECT_TRUE(rig.Delivered().empty());
  EXPECT_EQ(rig.state().Status.Caption(), "Status: Idle");
}

TEST_F(OldListsTest, DeletedAndRebuiltWhenTheOperatorSaysNo) {
  rig.dialogs.boxAnswers.push_back(BoxAnswer::No);
  ASSERT_TRUE(Refresh(rig));
  EXPECT_EQ(rig.client->log().OfKind(sim::ClientEvent::Kind::ItemDeleted).size(), 3u);
  ASSERT_EQ(rig.Delivered().size(), 1u);
  EXPECT_EQ(rig.Delivered()[0].body, ListBody(0, 4));
  EXPECT_EQ(rig.state().ListTotal, 1);
  EXPECT_EQ(rig.client->flashmail().size(), 6u);
}

// Refresh after refresh, the old lists deleted or reused as the operator answers: every refresh
// makes a catalogue the server serves from. Deleting the old lists shifts the moment each new
// list's Write Mail window closes, and a look at the client that walked its windows just then read
// a sign-off, so that "AOL Did Not Take List 2" was said although the client took it. The
// client's timing varies with its seed; some seeds met that moment.
TEST(CatalogueRefreshes, RefreshAfterRefreshMakesTheListsWhateverTheAnswer) {
  const BoxAnswer answers[] = {BoxAnswer::No, BoxAnswer::Yes, BoxAnswer::No};
  for (std::uint32_t seed = 1; seed <= 6; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    sim::Options options;
    options.seed = seed;
    ServerRig rig(options);
    rig.client->AddFlashmails(NumberedSubjects(501, "Subject "));
    rig.StartServer();
    ASSERT_TRUE(Refresh(rig));
    for (const BoxAnswer answer : answers) {
      rig.dialogs.boxAnswers.push_back(answer);
      const std::size_t boxes = rig.dialogs.shown.size();
      rig.Click(rig.state().Refresher);
      const auto refreshed = [&] { return rig.dialogs.shown.size() > boxes && rig.state().Refresher.Enabled(); };
      ASSERT_TRUE(rig.RunUntil(refreshed, 1200));
      const std::string said = rig.dialogs.shown.back().title + ": " + rig.dialogs.shown.back().text;
      EXPECT_EQ(rig.dialogs.shown.back().title, "REUSE OLD LISTS") << said;
      EXPECT_TRUE(rig.state().Start.Enabled()) << said;
      EXPECT_EQ(rig.state().ListTotal, 3);
      EXPECT_EQ(rig.state().List5.Count(), 501);
      EXPECT_EQ(rig.state().Status.Caption(), "Status: Idle");
    }
    // Each No deleted the three old lists and mailed three new ones.
    EXPECT_EQ(rig.client->log().OfKind(sim::ClientEvent::Kind::ItemDeleted).size(), 6u);
    EXPECT_EQ(rig.Delivered().size(), 9u);
  }
}

TEST(CatalogueRefusals, RefreshWhileServingIsRefused) {
  ServerRig rig;
  rig.client->AddFlashmails(NumberedSubjects(3, "Subject "));
  rig.StartServer();
  rig.state().SetCatalogue(CatalogueStage::Made);
  rig.Click(rig.state().Start);
  ASSERT_TRUE(rig.RunUntil([&] { return rig.state().Req.Enabled(); }, 60));
  rig.Click(rig.state().Refresher);
  rig.RunFor(5);
  ASSERT_EQ(rig.dialogs.shown.size(), 1u);
  EXPECT_EQ(rig.dialogs.shown[0].title, "ERROR");
  EXPECT_TRUE(rig.state().List5.Empty());
}

// A slow client: the folder window opens 12 s late and its list then fills 10 mails a second.
// Loading must wait for both and read the whole folder once.
TEST(CatalogueLoading, ASlowFolderIsReadWhole) {
  sim::Options options;
  options.faults.windowLate[sim::WindowKind::Flashmail] = Seconds(12);
  options.faults.slowFolderFill = sim::SlowFill{10, Seconds(1)};
  ServerRig rig(options);
  rig.client->AddFlashmails(NumberedSubjects(120, "Subject "));
  rig.StartServer();
  ASSERT_TRUE(Refresh(rig));
  EXPECT_EQ(rig.state().List5.Count(), 120);
  EXPECT_EQ(rig.state().ListTotal, 1);
  EXPECT_TRUE(rig.dialogs.shown.empty());
}

// A folder with nothing to serve, or one that never opens: the refresh ends, Start stays off and
// the operator is told in a box why; the log says what was last seen.
// A folder of one or two mails has no third mail to open while the mail windows are shrunk: the
// refresh waited 39 s for its read window before it went on.
TEST(CatalogueLoading, ASmallFolderIsRefreshedWithoutWaitingForAMailItDoesNotHold) {
  for (const int mails : {1, 2}) {
    SCOPED_TRACE(std::to_string(mails) + " mails");
    ServerRig rig;
    rig.client->AddFlashmails(NumberedSubjects(mails, "Subject "));
    rig.StartServer();
    ASSERT_TRUE(Refresh(rig));
    EXPECT_EQ(rig.state().List5.Count(), mails);
    EXPECT_EQ(rig.state().ListTotal, 1);
    for (const std::string& line : rig.log.lines) EXPECT_EQ(line.find("Timed out"), std::string::npos) << line;
  }
}

TEST(CatalogueLoading, NothingToServeIsToldPlainly) {
  struct Case {
    const char* name;
    int mails;
    bool folderNeverOpens;
    const char* boxStart;
  };
  const Case cases[] = {
      {"empty folder", 0, false, "Your Incoming/Saved Mail Holds No Mails"},
      {"folder never opens", 5, true, "Torvin' Server Could Not Open Your Incoming/Saved Mail"},
  };
  for (const Case& c : cases) {
    sim::Options options;
    if (c.folderNeverOpens) options.faults.windowNever.insert(sim::WindowKind::Flashmail);
    ServerRig rig(options);
    rig.client->AddFlashmails(NumberedSubjects(c.mails, "Subject "));
    rig.StartServer();
    rig.Click(rig.state().Refresher);
    ASSERT_TRUE(rig.RunUntil([&] { return !rig.dialogs.shown.empty(); }, 600)) << c.name;
    rig.RunFor(5);
    EXPECT_EQ(rig.dialogs.shown[0].title, "ERROR") << c.name;
    EXPECT_EQ(rig.dialogs.shown[0].text.rfind(c.boxStart, 0), 0u) << c.name << ": " << rig.dialogs.shown[0].text;
    EXPECT_FALSE(rig.state().Start.Enabled()) << c.name;
    EXPECT_TRUE(rig.state().Refresher.Enabled()) << c.name;
    EXPECT_EQ(rig.state().Status.Caption(), "Status: Idle") << c.name;
    EXPECT_TRUE(rig.Delivered().empty()) << c.name;
    bool logged = false;
    for (const std::string& line : rig.log.lines)
      logged = logged || line.find("Incoming/Saved Mail") != std::string::npos;
    EXPECT_TRUE(logged) << c.name;
  }
}

// A client that was silent a moment before opens a Write Mail window late, for a click it had not
// handled, beside the one a list is written into: the list is taken once its own window has gone.
TEST(CatalogueRefreshes, AStrayWriteMailWindowDoesNotHideAListTaken) {
  ServerRig rig;
  rig.client->AddFlashmails(NumberedSubjects(40, "Subject "));
  rig.StartServer();
  bool stray = false;
  rig.client->log().AddListener([&](const sim::ClientEvent& event) {
    if (event.kind != sim::ClientEvent::Kind::WindowOpened || event.text != "Write Mail" || stray) return;
    stray = true;
    rig.client->At(event.at + Millis(100), [&] {
      WindowSystem& ws = rig.server->automation().context.ws();
      PostClick(ws, rig.server->automation().windows.ToolbarIcon(2));
    });
  });
  ASSERT_TRUE(Refresh(rig)) << rig.state().Status.Caption();
  EXPECT_TRUE(stray);
  EXPECT_EQ(rig.state().ListTotal, 1);
}

}  // namespace
}  // namespace torvin::testing
