// The flashmail list's drag gesture, its records, and the faults that make it ignore a move or a
// deletion.

#include "sim/SimulatedClientTest.h"

namespace torvin::sim {
namespace {

class FolderMovesTest : public SimulatedClientTest {
 protected:
  Hwnd OpenFolder(const std::vector<std::string>& subjects) {
    StartClient();
    client->AddFlashmails(subjects);
    EXPECT_TRUE(DropDown(3, kFlashmailKeys));
    const Hwnd window = Await(ChildLook("Incoming/Saved Mail"));
    return FindChildByClass(tree, window, "_AOL_Tree");
  }
  // The sorter's gesture: button down at the top row, select the row above the mail, Down, button up.
  void PostMoveToTop(Hwnd list, int from) {
    tree.PostMessage(list, msg::kLButtonDown, 0, 0);
    tree.PostMessage(list, msg::kSetCurSel, from - 1, 0);
    tree.PostMessage(list, msg::kKeyDown, vk::kDown, 0);
    tree.PostMessage(list, msg::kKeyUp, vk::kDown, 0);
    tree.PostMessage(list, msg::kLButtonUp, 0, 0);
    loop.WaitUntil(loop.Now() + Millis(100));
  }
  std::vector<std::string> Subjects() const {
    std::vector<std::string> subjects;
    for (const Mail& mail : client->flashmail()) subjects.push_back(mail.subject);
    return subjects;
  }
  std::uint32_t Record(Hwnd list, int index) {
    return static_cast<std::uint32_t>(tree.SendMessage(list, msg::kListGetItemData, index, 0));
  }
  void DeleteWithYes(Hwnd list, int index) {
    tree.SendMessage(list, msg::kSetCurSel, index, 0);
    PostClick(tree, NthChild(tree, Child("Incoming/Saved Mail"), "_AOL_Icon", 4));
    const Hwnd yes = Await([this] { return DialogButton("America Online", "&Yes"); }, Seconds(5));
    ASSERT_NE(yes, 0u);
    PostClick(tree, yes);
    loop.WaitUntil(loop.Now() + Millis(100));
  }
};

TEST_F(FolderMovesTest, TheDragGestureBringsTheMailAtPToTheTopAndItsRecordGoesWithIt) {
  const Hwnd list = OpenFolder({"a", "b", "c", "d", "e"});
  const std::uint32_t recordOfD = Record(list, 3);
  ASSERT_NE(recordOfD, 0u);
  EXPECT_NE(Record(list, 0), recordOfD) << "every mail has its own record";

  PostMoveToTop(list, 3);
  EXPECT_EQ(Subjects(), (std::vector<std::string>{"d", "a", "b", "c", "e"}));
  EXPECT_EQ(ItemText(list, 0), "10/09/99\tFlashSender\td");
  EXPECT_EQ(Record(list, 0), recordOfD);
  EXPECT_EQ(tree.CurSel(list), 0) << "the moved mail stays selected";
  ASSERT_EQ(Events(ClientEvent::Kind::ItemMoved).size(), 1u);
  EXPECT_EQ(Events(ClientEvent::Kind::ItemMoved)[0].text, "10/09/99\tFlashSender\td");

  PostMoveToTop(list, 4);
  EXPECT_EQ(Subjects(), (std::vector<std::string>{"e", "d", "a", "b", "c"}));
}

TEST_F(FolderMovesTest, WithoutTheButtonHeldNothingMovesAndDownOnlyMovesTheSelection) {
  const Hwnd list = OpenFolder({"a", "b", "c"});
  tree.SendMessage(list, msg::kSetCurSel, 0, 0);
  // The same key as in the gesture, but with no button down first, so the selection goes from 0 to
  // 1 and the order stays.
  PostKey(tree, list, vk::kDown);
  tree.PostMessage(list, msg::kLButtonUp, 0, 0);
  loop.WaitUntil(loop.Now() + Millis(100));
  EXPECT_EQ(tree.CurSel(list), 1);
  EXPECT_EQ(Subjects(), (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_TRUE(Events(ClientEvent::Kind::ItemMoved).empty());
}

TEST_F(FolderMovesTest, TheFaultSwitchIgnoresTheMovesAndDeletionsItNames) {
  // Moves are numbered from 1 and an ignored one still counts; otherwise the third attempt below
  // would be number 2 again and fail as well.
  options.faults.ignoredChanges.moves = {2};
  options.faults.ignoredChanges.everyNthDeletion = 2;
  const Hwnd list = OpenFolder({"a", "b", "c", "d", "e", "f"});

  PostMoveToTop(list, 1);  // the first move
  PostMoveToTop(list, 2);  // the second: ignored
  EXPECT_EQ(Subjects(), (std::vector<std::string>{"b", "a", "c", "d", "e", "f"}));
  PostMoveToTop(list, 2);  // the third
  EXPECT_EQ(Subjects(), (std::vector<std::string>{"c", "b", "a", "d", "e", "f"}));
  EXPECT_EQ(Events(ClientEvent::Kind::ItemMoved).size(), 2u);

  DeleteWithYes(list, 5);  // the first deletion
  // Row 4 holds e, which survives this and goes at the next attempt on the same row.
  DeleteWithYes(list, 4);  // the second: answered, but the mail stays
  EXPECT_EQ(Subjects(), (std::vector<std::string>{"c", "b", "a", "d", "e"}));
  EXPECT_EQ(Count(list), 5);
  EXPECT_EQ(Dialog("America Online"), 0u) << "the ignored deletion's box is gone all the same";
  DeleteWithYes(list, 4);  // the third
  EXPECT_EQ(Subjects(), (std::vector<std::string>{"c", "b", "a", "d"}));
  EXPECT_EQ(Count(list), 4);
}

}  // namespace
}  // namespace torvin::sim
