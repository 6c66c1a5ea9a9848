#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/winsys/Messages.h"
#include "core/winsys/WindowOps.h"
#include "wintree/WindowTree.h"

namespace torvin {
namespace {

// The members depend on their order: the loop refers to the clock and the tree to the loop, so
// each must be built after, and destroyed before, the one it uses.
class WindowOpsTest : public ::testing::Test {
 protected:
  WindowOpsTest() { tree.RecordMessages(); }

  std::unique_ptr<Clock> clock = MakeVirtualClock();
  EventLoop loop{*clock};
  sim::WindowTree tree{loop};
  Hwnd frame = tree.Create(0, "AOL Frame25", "America  Online");
  Hwnd mdi = tree.Create(frame, "MDICLIENT", "");
};

TEST_F(WindowOpsTest, FindChildByTitleIsAPrefixTestIgnoringCase) {
  tree.Create(mdi, "AOL Child", "Buddy List");
  const Hwnd welcome = tree.Create(mdi, "AOL Child", "WELCOME, BOB!");
  EXPECT_EQ(FindChildByTitle(tree, mdi, "Welcome, "), welcome);
  EXPECT_EQ(FindChildByTitle(tree, mdi, "buddy list"), tree.ChildrenOf(mdi)[0]);
  EXPECT_EQ(FindChildByTitle(tree, mdi, "Buddy"), tree.ChildrenOf(mdi)[0]);
  EXPECT_EQ(FindChildByTitle(tree, mdi, "Welcome, Alice"), 0u);
  // Parent 0 finds nothing here, although the top-level frame's caption does begin with "America".
  EXPECT_EQ(FindChildByTitle(tree, 0, "America"), 0u);
}

TEST_F(WindowOpsTest, FindChildByTitleTriesTheFirstChildAgainstTheTitleAlone) {
  // A first child matched only by the title's own wildcard is found in the first step.
  const Hwnd first = tree.Create(mdi, "AOL Child", "Mail 7");
  tree.Create(mdi, "AOL Child", "Mail 9");
  // Both captions fit "Mail #", since # stands for one digit, so the answer also shows that the
  // earlier child wins.
  EXPECT_EQ(FindChildByTitle(tree, mdi, "Mail #"), first);
}

TEST_F(WindowOpsTest, FindChildByTitleAnswersEachTitleInTurnWhenManyAreAskedAlternately) {
  const Hwnd buddy = tree.Create(mdi, "AOL Child", "Buddy List Window");
  const Hwnd mail = tree.Create(mdi, "AOL Child", "Incoming/Saved Mail");
  const Hwnd welcome = tree.Create(mdi, "AOL Child", "Welcome, Bob!");
  const std::vector<std::pair<std::string, Hwnd>> asked = {
      {"Welcome, ", welcome}, {"Incoming/Saved Mail", mail}, {"Buddy", buddy},     {"Welcome, Alice", 0},
      {"incoming", mail},     {"America Online Timer", 0},   {"WELCOME", welcome}, {"Buddy List Window", buddy},
  };
  for (int round = 0; round < 3; ++round) {
    for (const auto& [title, expected] : asked) EXPECT_EQ(FindChildByTitle(tree, mdi, title), expected) << title;
  }
}

TEST_F(WindowOpsTest, FindChildByTitleKeepsItsTitleWhileTheClientAsksForManyOthersMidWalk) {
  // The client handles a posted message while the finder walks its windows, and that handling
  // looks for more titles than the finder keeps: the walk still tests its own title.
  const Hwnd busy = tree.Create(0, "Busy", "");
  tree.Create(mdi, "AOL Child", "Buddy List");
  tree.Create(mdi, "AOL Child", "Incoming/Saved Mail");
  tree.Create(mdi, "AOL Child", "Write Mail");
  const Hwnd welcome = tree.Create(mdi, "AOL Child", "Welcome, Bob!");
  std::vector<Hwnd> foundMidWalk;
  tree.SetBehaviour(busy, [&](Hwnd, const sim::Message&) {
    for (const char* other : {"Buddy", "Incoming", "Write", "Mail", "Chat", "Buddy List"}) {
      foundMidWalk.push_back(FindChildByTitle(tree, mdi, other));
    }
    return true;
  });
  // The delay is in microseconds and short enough to run out during the walk below, whose calls
  // each take time. The handler then runs inside FindChildByTitle and searches again through the
  // same function.
  tree.postDelay = 50;
  tree.PostMessage(busy, msg::kLButtonDown, 0, 0);
  EXPECT_EQ(FindChildByTitle(tree, mdi, "Welcome, "), welcome);
  // Six results prove that the handler ran once before the outer search returned; without that the
  // test would not cover nested searches at all.
  ASSERT_EQ(foundMidWalk.size(), 6u);
  EXPECT_EQ(foundMidWalk[0], tree.ChildrenOf(mdi)[0]);
  EXPECT_EQ(foundMidWalk[4], 0u);
  EXPECT_EQ(FindChildByTitle(tree, mdi, "Welcome, "), welcome);
}

TEST_F(WindowOpsTest, FindChildByClassMatchesALeadingPartIgnoringCase) {
  const Hwnd frameMdi = FindChildByClass(tree, frame, "MDIClient");
  EXPECT_EQ(frameMdi, mdi);
  const Hwnd edit = tree.Create(mdi, "_AOL_Edit", "");
  const Hwnd richEdit = tree.Create(mdi, "RICHCNTL", "");
  EXPECT_EQ(FindChildByClass(tree, mdi, "_aol_ed"), edit);  // a class that begins with the argument
  EXPECT_EQ(FindChildByClass(tree, mdi, "RichCntlX"), 0u);  // a class shorter than the argument
  EXPECT_EQ(FindChildByClass(tree, mdi, "RICHCNTL"), richEdit);
  EXPECT_EQ(FindChildByClass(tree, mdi, "_AOL_Icon"), 0u);
  EXPECT_EQ(FindChildByClass(tree, 0, "AOL Frame25"), 0u);
}

TEST_F(WindowOpsTest, GetClassIsTheWholeNulPaddedBuffer) {
  const Hwnd icon = tree.Create(mdi, "_AOL_Icon", "");
  // The nine characters of the class and 241 NULs fill a 250-character buffer. A plain comparison
  // of the result with "_AOL_Icon" would fail, so callers have to allow for the padding.
  EXPECT_EQ(GetClass(tree, icon), "_AOL_Icon" + std::string(241, '\0'));
  const Hwnd longName = tree.Create(mdi, std::string(300, 'C'), "");
  // A 300-character class is cut to 249, because the last of the 250 places is kept for the
  // terminating NUL.
  EXPECT_EQ(GetClass(tree, longName), std::string(249, 'C') + '\0');
}

TEST_F(WindowOpsTest, HandleZeroAndDeadWindowsGiveEmptyTextsAndSendNothing) {
  const Hwnd gone = tree.Create(mdi, "_AOL_Edit", "x");
  tree.Destroy(gone);
  // A destroyed window's handle must behave just as handle 0 does, since a window can close
  // between being found and being used.
  for (Hwnd window : {Hwnd{0}, gone}) {
    EXPECT_EQ(GetCaption(tree, window), "");
    EXPECT_EQ(GetText(tree, window), "");
    EXPECT_EQ(GetClass(tree, window), "");
    ClickIcon(tree, window);
    PostClick(tree, window);
    PressSpace(tree, window);
    PostKey(tree, window, vk::kEnter);
    CloseWindow(tree, window);
    MinimizeWindow(tree, window);
  }
  loop.Pause(1);
  EXPECT_TRUE(tree.Sent().empty());
}

TEST_F(WindowOpsTest, GetTextAsksForTheLengthThenTheText) {
  const Hwnd edit = tree.Create(mdi, "_AOL_Edit", "caf\u00e9 au lait");
  EXPECT_EQ(GetText(tree, edit), "caf\u00e9 au lait");
  ASSERT_EQ(tree.Sent().size(), 2u);
  EXPECT_EQ(tree.Sent()[0].message.msg, msg::kGetTextLength);
  EXPECT_EQ(tree.Sent()[1].message.msg, msg::kGetText);
  // The count is in characters. In UTF-8 the accented letter takes two bytes, so a byte count
  // would have asked for 14.
  EXPECT_EQ(tree.Sent()[1].message.wParam, 13);  // twelve characters plus one
  EXPECT_EQ(GetCaption(tree, edit), "caf\u00e9 au lait");
}

TEST_F(WindowOpsTest, NthChildAndStepSiblings) {
  const Hwnd icon1 = tree.Create(mdi, "_AOL_Icon", "");
  const Hwnd edit = tree.Create(mdi, "_AOL_Edit", "");
  const Hwnd icon2 = tree.Create(mdi, "_AOL_Icon", "");
  const Hwnd icon3 = tree.Create(mdi, "_AOL_Icon", "");
  struct Case {
    int n;
    Hwnd expected;
  };
  // Counting starts at 1 and takes in matching classes alone: the edit between the first two icons
  // is passed over, so n = 2 gives icon2. Both 0 and a number past the last match give handle 0.
  for (const auto& [n, expected] : {Case{1, icon1}, Case{2, icon2}, Case{3, icon3}, Case{4, 0}, Case{0, 0}}) {
    EXPECT_EQ(NthChild(tree, mdi, "_aol_icon", n), expected) << n;
  }
  // Steps count siblings of any class, so one step from icon1 lands on the edit and three on
  // icon3. Zero steps return the starting window, and walking off the end stays at 0 however many
  // steps remain.
  EXPECT_EQ(StepSiblings(tree, icon1, 0), icon1);
  EXPECT_EQ(StepSiblings(tree, icon1, 1), edit);
  EXPECT_EQ(StepSiblings(tree, icon1, 3), icon3);
  EXPECT_EQ(StepSiblings(tree, icon1, 4), 0u);
  EXPECT_EQ(StepSiblings(tree, icon1, 9), 0u);
}

TEST_F(WindowOpsTest, ClicksAndKeysSendOrPostTheRightMessages) {
  const Hwnd icon = tree.Create(mdi, "_AOL_Icon", "");
  ClickIcon(tree, icon);
  PressSpace(tree, icon);
  PostKey(tree, icon, vk::kDown);
  PostClick(tree, icon);
  struct Expected {
    std::uint32_t msg;
    std::intptr_t wParam;
    bool posted;
  };
  const Expected expected[] = {
      {msg::kLButtonDown, 0, false},    {msg::kLButtonUp, 0, false},      {msg::kKeyDown, vk::kSpace, false},
      {msg::kKeyUp, vk::kSpace, false}, {msg::kKeyDown, vk::kDown, true}, {msg::kKeyUp, vk::kDown, true},
      {msg::kLButtonDown, 0, true},     {msg::kLButtonUp, 0, true},
  };
  ASSERT_EQ(tree.Sent().size(), std::size(expected));
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    EXPECT_EQ(tree.Sent()[i].message.msg, expected[i].msg) << i;
    EXPECT_EQ(tree.Sent()[i].message.wParam, expected[i].wParam) << i;
    EXPECT_EQ(tree.Sent()[i].posted, expected[i].posted) << i;
    EXPECT_EQ(tree.Sent()[i].windowClass, "_AOL_Icon");
  }
}

TEST_F(WindowOpsTest, CloseWindowPostsAndTheWindowGoesLater) {
  const Hwnd mail = tree.Create(mdi, "AOL Child", "Write Mail");
  CloseWindow(tree, mail);
  // The close is still waiting in the queue when CloseWindow returns, so code that needs the
  // window gone has to let the loop run first.
  EXPECT_TRUE(tree.Exists(mail));
  loop.Pause(1);
  EXPECT_FALSE(tree.Exists(mail));
  EXPECT_TRUE(tree.Sent().back().posted);
}

TEST_F(WindowOpsTest, MinimizeWindowMinimizes) {
  MinimizeWindow(tree, frame);
  EXPECT_TRUE(tree.Minimized(frame));
  // Being minimized does not count as being hidden.
  EXPECT_TRUE(tree.IsWindowVisible(frame));
}

TEST_F(WindowOpsTest, LaunchAolStartsAnExistingProgramAndPumps) {
  std::vector<std::string> started;
  tree.onStartProgram = [&](const std::string& path) { started.push_back(path); };
  tree.AddFile("C:\\America Online 5.0\\waol.exe");
  int pumped = 0;
  loop.Post([&] { ++pumped; });
  LaunchAol(tree, loop, "C:\\AMERICA ONLINE 5.0\\WAOL.EXE");
  LaunchAol(tree, loop, "C:\\nowhere\\waol.exe");
  // The file is found despite the different letter case, and the path is handed on as the caller
  // wrote it. The second path names no file, so nothing is started for it.
  EXPECT_EQ(started, std::vector<std::string>{"C:\\AMERICA ONLINE 5.0\\WAOL.EXE"});
  // The task was posted before the launch and nothing here pauses the loop, so it can have run
  // only because LaunchAol pumped.
  EXPECT_EQ(pumped, 1);
}

}  // namespace
}  // namespace torvin
