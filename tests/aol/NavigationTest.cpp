#include "aol/AutomationTest.h"
#include "core/winsys/Messages.h"
#include "core/winsys/WindowOps.h"
#include "wintree/Scheduler.h"

namespace torvin::testing {
namespace {

using NavigationTest = AutomationTest;

TEST_F(NavigationTest, SignedOnClientGivesItsScreenName) {
  // Has to be set before StartClient, which builds the client from the options.
  options.screenName = "Torvin Srv";
  StartClient();
  EXPECT_TRUE(aol.windows.IsOnline());
  EXPECT_EQ(aol.windows.GetUser(), "Torvin Srv");
  EXPECT_NE(aol.windows.FindChatRoom(), 0u);
  EXPECT_EQ(GetCaption(tree, aol.windows.FindChatRoom()), "vyre");
}

TEST_F(NavigationTest, SignedOffClientIsNotOnline) {
  StartClient();
  client->SignOff();
  EXPECT_FALSE(aol.windows.IsOnline());
  EXPECT_EQ(aol.windows.GetUser(), "");
}

// A walk over the MDI children that stood on a window as it closed ended there, short of the
// "Welcome, " window: a refresh took that for a sign-off the moment the client closed a list's
// Write Mail window, and said the client did not take the list. Each try closes a window above
// the welcome window a little later into the walk, so that some close lands in its middle.
TEST_F(NavigationTest, AWindowClosingWhileTheChildrenAreWalkedIsNoSignOff) {
  StartClient();
  Scheduler closer;
  loop.AddWorld(&closer);
  const Hwnd mdi = aol.windows.Mdi();
  for (Micros offset = 0; offset < Millis(1); offset += tree.callCost / 4) {
    const Hwnd window = tree.Create(mdi, "AOL Child", "Write Mail");
    tree.SetWindowPos(window, /*insertAfter=*/0, 0, 0, 0, 0, kSwpNoMove | kSwpNoSize);
    closer.At(loop.Now() + offset, [this, window] { tree.Destroy(window); });
    EXPECT_TRUE(aol.windows.IsOnline()) << "closed " << offset << " us into the walk";
    RunFor(0.01);
  }
  loop.RemoveWorld(&closer);
}

TEST_F(NavigationTest, GoKeywordTypesIntoTheAddressBoxAndNeverWaits) {
  StartClient();
  const Micros before = loop.Now();
  aol.session.EnterPrivateRoom("secret");
  EXPECT_LT(loop.Now() - before, Millis(5));
  const auto typed = SentTo("Edit", msg::kSetText);
  ASSERT_EQ(typed.size(), 1u);
  EXPECT_EQ(typed[0].message.text, "aol://2719:2-2-secret");
  const auto chars = SentTo("Edit", msg::kChar);
  ASSERT_EQ(chars.size(), 2u);
  EXPECT_EQ(chars[0].message.wParam, 32);
  EXPECT_EQ(chars[1].message.wParam, 13);
  RunFor(5);
  EXPECT_EQ(client->roomName(), "secret");
}

TEST_F(NavigationTest, OpenFlashmailWindowPostsItsKeysAndPutsThePointerBack) {
  StartClient();
  tree.SetCursorPos(300, 200);
  aol.windows.OpenFlashmailWindow();
  EXPECT_EQ(tree.GetCursorPos().x, 300);
  EXPECT_EQ(tree.GetCursorPos().y, 200);
  std::vector<std::pair<std::uint32_t, std::intptr_t>> keys;
  for (const auto& r : tree.Sent()) {
    if (r.windowClass == "#32768") keys.emplace_back(r.message.msg, r.message.wParam);
  }
  const std::vector<std::pair<std::uint32_t, std::intptr_t>> expected = {
      {msg::kKeyDown, vk::kUp},  {msg::kKeyUp, vk::kUp},      {msg::kKeyDown, vk::kUp}, {msg::kKeyDown, vk::kRight},
      {msg::kKeyUp, vk::kRight}, {msg::kKeyDown, vk::kEnter}, {msg::kKeyUp, vk::kEnter}};
  EXPECT_EQ(keys, expected);
  RunFor(3);
  EXPECT_NE(aol.mailbox.FlashmailWindow(), 0u);
}

TEST_F(NavigationTest, ClientIdlePromptsAreAnswered) {
  options.idle.onlineTimerEvery = Seconds(60);
  options.idle.stayOnlineEvery = Seconds(90);
  StartClient();
  for (int tick = 0; tick < 300; ++tick) {
    RunFor(1);
    aol.windows.CloseOnlineTimer();
    aol.windows.AnswerStayOnline();
  }
  EXPECT_TRUE(client->signedOn()) << "an unanswered stay-online question signs the client off";
  EXPECT_EQ(FindChildByTitle(tree, aol.windows.Mdi(), "America Online Timer"), 0u);
}

TEST_F(NavigationTest, RunAolMenuSendsTheItemsCommandToTheFrame) {
  StartClient();
  aol.windows.RunAolMenu(2, 7);
  const auto commands = SentTo("AOL Frame25", msg::kCommand);
  ASSERT_EQ(commands.size(), 1u);
  const Hmenu bar = tree.GetMenu(aol.windows.Frame());
  // The expected id is looked up at the same menu positions, so the test does not depend on a
  // fixed command number.
  EXPECT_EQ(commands[0].message.wParam, tree.GetMenuItemID(tree.GetSubMenu(bar, 2), 7));
}

}  // namespace
}  // namespace torvin::testing
