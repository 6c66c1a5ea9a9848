#include <algorithm>

#include "sim/SimulatedClientTest.h"

namespace torvin::sim {
namespace {

class FaultsTest : public SimulatedClientTest {
 protected:
  // Fills in the recipient alone and waits up to five seconds for the window to go. A timeout is
  // not reported here, so callers check the outcome themselves.
  void SendWriteMail(const std::string& to) {
    PostClick(tree, ToolbarIcon(2));
    const Hwnd write = Await(ChildLook("Write Mail"), Seconds(5));
    SetText(NthChild(tree, write, "_AOL_Edit", 1), to);
    ClickIcon(tree, NthChild(tree, write, "_AOL_Icon", 16));
    AwaitTrue([&] { return !tree.Exists(write); }, Seconds(5));
  }
  Hwnd FlashmailList() { return FindChildByClass(tree, Child("Incoming/Saved Mail"), "_AOL_Tree"); }
};

TEST_F(FaultsTest, SignsOffAtAGivenTime) {
  options.faults.signOffAt = Seconds(10);
  StartClient();
  loop.WaitUntil(Seconds(9));
  EXPECT_NE(Welcome(), 0u);
  loop.WaitUntil(Seconds(11));
  EXPECT_EQ(Welcome(), 0u);
  EXPECT_EQ(ChatRoom(), 0u);
  EXPECT_NE(Child("Goodbye from America Online!"), 0u);
}

TEST_F(FaultsTest, SignsOffAfterSoManyMails) {
  options.faults.signOffAfterMails = 2;
  StartClient();
  SendWriteMail("bob");
  EXPECT_TRUE(client->signedOn());
  SendWriteMail("carol");
  EXPECT_FALSE(client->signedOn());
  EXPECT_EQ(Welcome(), 0u);
}

TEST_F(FaultsTest, ClosesByItself) {
  options.faults.closeAt = Seconds(5);
  StartClient();
  loop.WaitUntil(Seconds(6));
  EXPECT_EQ(Frame(), 0u);
  EXPECT_TRUE(tree.ChildrenOf(0).empty()) << "no window of the client is left";
}

TEST_F(FaultsTest, AWindowThatOpensLateOrNever) {
  options.faults.windowLate[WindowKind::ReadMail] = Seconds(5);
  options.faults.windowNever.insert(WindowKind::Forward);
  StartClient();
  client->AddFlashmails({"Alpha", "Beta", "Gamma"});
  ASSERT_TRUE(DropDown(3, kFlashmailKeys));
  const Hwnd list = FindChildByClass(tree, Await(ChildLook("Incoming/Saved Mail")), "_AOL_Tree");
  tree.SendMessage(list, msg::kSetCurSel, 2, 0);
  PostKey(tree, list, vk::kEnter);
  const Micros asked = loop.Now();
  const Hwnd read = Await([this] { return OpenMail(); }, Seconds(10));
  ASSERT_NE(read, 0u);
  EXPECT_GE(loop.Now() - asked, Seconds(5));

  ClickIcon(tree, NthChild(tree, read, "_AOL_Icon", 8));
  EXPECT_EQ(Await([this] { return SendWindow(); }, Seconds(60)), 0u);
}

TEST_F(FaultsTest, AMenuThatNeverShows) {
  options.faults.menuNever.insert(3);
  StartClient();
  EXPECT_FALSE(DropDown(3, Downs(5), Seconds(10)));
  EXPECT_TRUE(DropDown(6, Downs(2)));
}

TEST_F(FaultsTest, AFolderListThatFillsSlowly) {
  options.faults.slowFolderFill = SlowFill{2, Seconds(1)};
  StartClient();
  client->AddFlashmails({"a", "b", "c", "d", "e"});
  ASSERT_TRUE(DropDown(3, kFlashmailKeys));
  ASSERT_NE(Await(ChildLook("Incoming/Saved Mail")), 0u);
  std::vector<int> counts;
  for (int second = 0; second < 5; ++second) {
    counts.push_back(Count(FlashmailList()));
    loop.Pause(1);
  }
  EXPECT_EQ(counts.front(), 0);
  EXPECT_TRUE(std::is_sorted(counts.begin(), counts.end()));
  EXPECT_EQ(counts.back(), 5);
}

TEST_F(FaultsTest, ASilentClientHoldsItsWorkAndFailsSendsAsAHungProgramDoes) {
  StartClient();
  client->AddFlashmails({"a", "b", "c"});
  ASSERT_TRUE(DropDown(3, kFlashmailKeys));
  ASSERT_NE(Await(ChildLook("Incoming/Saved Mail")), 0u);
  const Hwnd list = FlashmailList();
  ASSERT_TRUE(AwaitTrue([&] { return Count(list) == 3; }));
  const Micros from = loop.Now();
  client->Silence(Seconds(20));

  // The first send waits as long as Windows waits before it calls a program hung; later ones fail at once.
  EXPECT_FALSE(tree.Answers(list));
  EXPECT_EQ(loop.Now() - from, tree.hungAfter);
  EXPECT_EQ(Count(list), 0) << "a hung client gives nothing";
  EXPECT_LT(loop.Now() - from, tree.hungAfter + Millis(1));

  // A click posted meanwhile is handled once the client answers again, not before.
  PostClick(tree, ToolbarIcon(2));
  loop.WaitUntil(from + Seconds(19));
  EXPECT_EQ(Child("Write Mail"), 0u);
  EXPECT_NE(Await(ChildLook("Write Mail"), Seconds(10)), 0u);
  EXPECT_GE(loop.Now(), from + Seconds(20));
  EXPECT_TRUE(tree.Answers(list));
  EXPECT_EQ(Count(list), 3);
}

TEST_F(FaultsTest, ASendThatStartsJustBeforeTheClientAnswersAgainIsHandled) {
  StartClient();
  client->AddFlashmails({"a", "b"});
  ASSERT_TRUE(DropDown(3, kFlashmailKeys));
  ASSERT_NE(Await(ChildLook("Incoming/Saved Mail")), 0u);
  const Hwnd list = FlashmailList();
  ASSERT_TRUE(AwaitTrue([&] { return Count(list) == 2; }));
  client->Silence(Seconds(2));
  EXPECT_EQ(Count(list), 2) << "the send waits the two seconds and is answered";
}

TEST_F(FaultsTest, UndeliverableNamesAreMatchedWithoutCaseOrBlanks) {
  options.faults.undeliverable = {"Dead Guy"};
  StartClient();
  EXPECT_TRUE(client->compose().Undeliverable("deadguy"));
  EXPECT_TRUE(client->compose().Undeliverable("DEAD GUY"));
  EXPECT_FALSE(client->compose().Undeliverable("bob"));
  EXPECT_FALSE(client->compose().Undeliverable("someone@example.com"));
  EXPECT_TRUE(client->compose().Undeliverable("1badname"));
}

}  // namespace
}  // namespace torvin::sim
