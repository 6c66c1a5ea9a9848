#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/util/Text.h"
#include "core/winsys/LikeMatch.h"
#include "core/winsys/Messages.h"
#include "wintree/Scheduler.h"
#include "wintree/WindowTree.h"

namespace torvin::sim {
namespace {

// Clock, loop and tree must stay in this order, because each is built with a reference to the one
// before it.
class WindowTreeTest : public ::testing::Test {
 protected:
  WindowTreeTest() { tree.RecordMessages(); }

  std::unique_ptr<Clock> clock = MakeVirtualClock();
  EventLoop loop{*clock};
  WindowTree tree{loop};
  // The last argument is the id of the process that owns the window; the process memory test reads
  // it back as 7.
  Hwnd frame = tree.Create(0, "AOL Frame25", "America  Online", 7);
};

TEST_F(WindowTreeTest, FindersIgnoreLetterCaseAndFollowStackingOrder) {
  const Hwnd a = tree.Create(frame, "_AOL_Icon", "One");
  const Hwnd b = tree.Create(frame, "_AOL_Icon", "Two");
  EXPECT_EQ(tree.FindWindow("aol frame25", std::nullopt), frame);
  EXPECT_EQ(tree.FindWindow("AOL Frame25", "AMERICA  ONLINE"), frame);
  // The real caption has two spaces. Letter case is ignored but spacing is not, so one space finds
  // nothing.
  EXPECT_EQ(tree.FindWindow("AOL Frame25", "America Online"), 0u);
  EXPECT_EQ(tree.FindChild(frame, 0, "_aol_icon", std::nullopt), a);
  // The second argument is the window to start after, which lets a caller go through all matches
  // by passing back the last answer. No caption (nullopt) means any caption will do.
  EXPECT_EQ(tree.FindChild(frame, a, "_AOL_ICON", std::nullopt), b);
  EXPECT_EQ(tree.FindChild(frame, b, "_AOL_Icon", std::nullopt), 0u);
  EXPECT_EQ(tree.FindChild(frame, 0, "_AOL_Icon", "two"), b);
  EXPECT_EQ(tree.FindChild(0, 0, "AOL FRAME25", std::nullopt), frame);  // parent 0: the top level
  EXPECT_EQ(tree.FirstChild(frame), a);
  EXPECT_EQ(tree.NextSibling(a), b);
  EXPECT_EQ(tree.NextSibling(b), 0u);
  // FirstChild gives nothing for handle 0, whereas FindChild takes parent 0 as the top level.
  EXPECT_EQ(tree.FirstChild(0), 0u);

  tree.BringToTop(b);
  EXPECT_EQ(tree.FirstChild(frame), b);
  tree.BringToTop(a);
  // With 0 as the window to insert after, the call raises b to the top of its siblings. kSwpNoMove
  // leaves the position alone but not the size, so the width becomes 1.
  tree.SetWindowPos(b, 0, 0, 0, 1, 1, kSwpNoMove);  // brought to the top
  EXPECT_EQ(tree.FirstChild(frame), b);
  EXPECT_EQ(tree.FindChild(frame, 0, "_AOL_Icon", std::nullopt), b);
  EXPECT_EQ(tree.RectOf(b).cx, 1);
}

// A finder steps from one window to the next while the client reorders, adds and closes windows
// between its steps: every step answers from the windows as they stand at that moment.
TEST_F(WindowTreeTest, StepsFollowTheWindowsAsTheyStandWhenTheyAreChangedMidWalk) {
  const Hwnd mdi = tree.Create(frame, "MDIClient", "");
  const Hwnd a = tree.Create(mdi, "AOL Child", "A");
  const Hwnd b = tree.Create(mdi, "AOL Child", "B");
  const Hwnd c = tree.Create(mdi, "AOL Child", "C");
  // This step leaves the tree having just answered from a's place in the list. The reordering that
  // follows would give wrong answers if that place were remembered and not brought up to date.
  EXPECT_EQ(tree.FindChild(mdi, a, "AOL Child", std::nullopt), b);
  tree.BringToTop(b);  // b, a, c
  EXPECT_EQ(tree.FindChild(mdi, b, "AOL Child", std::nullopt), a);
  EXPECT_EQ(tree.FindChild(mdi, a, "AOL Child", std::nullopt), c);

  EXPECT_EQ(tree.FirstChild(mdi), b);
  EXPECT_EQ(tree.NextSibling(b), a);
  tree.BringToTop(c);  // c, b, a
  EXPECT_EQ(tree.NextSibling(a), 0u);
  EXPECT_EQ(tree.NextSibling(c), b);

  // The parent of the walk under way goes, and with it the list the walk stood in.
  const Hwnd other = tree.Create(frame, "AOL Child", "Other");
  const Hwnd inner = tree.Create(other, "_AOL_Static", "1");
  const Hwnd last = tree.Create(other, "_AOL_Static", "2");
  EXPECT_EQ(tree.FirstChild(other), inner);
  EXPECT_EQ(tree.FindChild(other, inner, "_AOL_Static", std::nullopt), last);
  // Destroying the parent takes its children with it, so the walk below resumes from two dead
  // handles and must end with 0 instead of reading the old list.
  tree.Destroy(other);
  EXPECT_EQ(tree.NextSibling(inner), 0u);
  EXPECT_EQ(tree.FindChild(other, inner, "_AOL_Static", std::nullopt), 0u);
  // The loss of another branch does not disturb the order under mdi, which is still c, b, a until
  // a is destroyed.
  EXPECT_EQ(tree.NextSibling(b), a);
  tree.Destroy(a);
  EXPECT_EQ(tree.NextSibling(b), 0u);
  EXPECT_EQ(tree.FindChild(mdi, c, "AOL Child", std::nullopt), b);
  EXPECT_EQ(tree.FindChild(mdi, b, "AOL Child", std::nullopt), 0u);
}

TEST_F(WindowTreeTest, HandlesAreNeverReused) {
  const Hwnd first = tree.Create(frame, "AOL Child", "");
  // The child goes with the frame. Clients hold on to handles over time, so a number given out
  // again would let an old handle reach an unrelated new window.
  tree.Destroy(frame);
  EXPECT_FALSE(tree.Exists(first));
  const Hwnd later = tree.Create(0, "AOL Frame25", "");
  EXPECT_NE(later, first);
  EXPECT_NE(later, frame);
  EXPECT_EQ(tree.ParentOf(first), 0u);
  // A dead parent is not treated as parent 0: the search finds nothing and does not fall back to
  // the top level.
  EXPECT_EQ(tree.FindChild(frame, 0, "AOL Child", std::nullopt), 0u);
}

TEST_F(WindowTreeTest, ListMessagesActOnTheItems) {
  const Hwnd list = tree.Create(frame, "_AOL_Listbox", "");
  // Each item pairs its text with a number that kListGetItemData returns. Two texts differ only in
  // letter case, which the search below relies on.
  tree.Items(list) = {{"Bob", 0x1000}, {"Caf\u00e9 Regular", 0x2000}, {"bob", 0x3000}};
  EXPECT_EQ(tree.SendMessage(list, msg::kListGetCount, 0, 0), 3);
  // Lengths count characters, so the accented letter is one and the text has 12. Item numbers
  // start at 0, so 3 is already past the end.
  EXPECT_EQ(tree.SendMessage(list, msg::kListGetTextLen, 1, 0), 12);
  EXPECT_EQ(tree.SendMessage(list, msg::kListGetTextLen, 3, 0), kListError);
  EXPECT_EQ(tree.SendReadTextMessage(list, msg::kListGetText, 1, 13), "Caf\u00e9 Regular");
  // The size given includes the terminator: 4 leaves room for three characters, and 13 is just
  // enough for all 12.
  EXPECT_EQ(tree.SendReadTextMessage(list, msg::kListGetText, 1, 4), "Caf");
  EXPECT_EQ(tree.SendReadTextMessage(list, msg::kListGetText, 7, 13), "");
  EXPECT_EQ(tree.SendMessage(list, msg::kListGetItemData, 2, 0), 0x3000);
  EXPECT_EQ(tree.SendMessage(list, msg::kListGetItemData, -1, 0), kListError);
  EXPECT_EQ(tree.SendMessage(list, msg::kSetCurSel, 2, 0), 2);
  EXPECT_EQ(tree.CurSel(list), 2);
  EXPECT_EQ(tree.SendMessage(list, msg::kSetCurSel, 5, 0), kListError);
  // A failed selection also clears the earlier one, so item 2 does not stay selected.
  EXPECT_EQ(tree.CurSel(list), -1);
  // Exact search, case ignored, starting after the item given and wrapping round.
  EXPECT_EQ(tree.SendTextMessage(list, msg::kListFindStringExact, -1, "BOB"), 0);
  // Starting after item 0, the search reaches "bob" at 2 before it could wrap round to "Bob".
  // Starting after 2, it wraps and finds 0. The start item -1 means from the top.
  EXPECT_EQ(tree.SendTextMessage(list, msg::kListFindStringExact, 0, "BOB"), 2);
  EXPECT_EQ(tree.SendTextMessage(list, msg::kListFindStringExact, 2, "bob"), 0);
  // The beginning of an item's text is not enough for an exact search.
  EXPECT_EQ(tree.SendTextMessage(list, msg::kListFindStringExact, -1, "Bo"), kListError);
}

TEST_F(WindowTreeTest, WindowsThatAreNoListsIgnoreListMessages) {
  const Hwnd edit = tree.Create(frame, "_AOL_Edit", "");
  // A window that is no list gives a count of 0, so the count alone does not tell a caller that it
  // asked the wrong kind of window.
  EXPECT_EQ(tree.SendMessage(edit, msg::kListGetCount, 0, 0), 0);
  EXPECT_EQ(tree.SendReadTextMessage(edit, msg::kListGetText, 0, 10), "");
}

TEST_F(WindowTreeTest, TextAndCheckMessages) {
  const Hwnd edit = tree.Create(frame, "_AOL_Edit", "");
  const Hwnd box = tree.Create(frame, "_AOL_Checkbox", "");
  EXPECT_EQ(tree.SendTextMessage(edit, msg::kSetText, 0, "Hello \u00b7 there"), 1);
  EXPECT_EQ(tree.TextOf(edit), "Hello \u00b7 there");
  // The middle dot counts as one character: 5 + 3 + 5 makes 13. Below, a size of 6 returns five
  // characters, again leaving one place for the terminator.
  EXPECT_EQ(tree.SendMessage(edit, msg::kGetTextLength, 0, 0), 13);
  EXPECT_EQ(tree.SendReadTextMessage(edit, msg::kGetText, 6, 6), "Hello");
  tree.SendMessage(box, msg::kSetCheck, kCheckSet, 0);
  EXPECT_EQ(tree.CheckOf(box), 1);
  tree.SendMessage(box, msg::kSetCheck, kCheckClear, 0);
  EXPECT_EQ(tree.CheckOf(box), 0);
}

TEST_F(WindowTreeTest, AnEditControlsTextIsNotItsCaption) {
  // The caption functions give the title the window system holds; an edit control keeps its text
  // itself, so only WM_GETTEXT reads it. Any other window's text is its caption.
  const Hwnd subject = tree.Create(frame, "_AOL_Edit", "Fwd: Rain");
  const Hwnd room = tree.Create(frame, "RICHCNTL", "");
  const Hwnd label = tree.Create(frame, "_AOL_Static", "Send Now");
  tree.SendTextMessage(subject, msg::kSetText, 0, "Rain");
  tree.SendTextMessage(room, msg::kSetText, 0, "bob:\thi");
  tree.SendTextMessage(label, msg::kSetText, 0, "Send Later");
  EXPECT_EQ(tree.Caption(subject), "Fwd: Rain");  // what it was made with
  EXPECT_EQ(tree.SendReadTextMessage(subject, msg::kGetText, 5, 5), "Rain");
  EXPECT_EQ(tree.Caption(room), "");
  // Finders compare captions, so text set in an edit control cannot be used to find it. The
  // label's new text can, because there the two are the same.
  EXPECT_EQ(tree.FindChild(frame, 0, "RICHCNTL", std::string("bob:\thi")), 0u);
  EXPECT_EQ(tree.Caption(label), "Send Later");
  EXPECT_EQ(tree.FindChild(frame, 0, "_AOL_Static", std::string("Send Later")), label);
  EXPECT_EQ(tree.SendReadTextMessage(label, msg::kGetText, 11, 11), "Send Later");
}

TEST_F(WindowTreeTest, BehaviourRunsAfterTheDefaultAndMayKeepAWindowOpen) {
  const Hwnd modal = tree.Create(frame, "_AOL_Modal", "Save changes?");
  std::vector<std::string> seen;
  tree.SetBehaviour(modal, [&](Hwnd self, const Message& m) {
    // Reading the caption inside the handler shows that the default action has already stored the
    // new text by the time the behaviour runs.
    if (m.msg == msg::kSetText) seen.push_back(tree.CaptionOf(self));
    // For a close message the returned value decides the outcome: true keeps the window, and false
    // lets it be destroyed.
    return m.msg == msg::kClose;  // refuses to close
  });
  tree.SendTextMessage(modal, msg::kSetText, 0, "new");
  EXPECT_EQ(seen, std::vector<std::string>{"new"});
  tree.SendMessage(modal, msg::kClose, 0, 0);
  EXPECT_TRUE(tree.Exists(modal));
  // Removing the behaviour restores the default, so the same close message now destroys the
  // window.
  tree.SetBehaviour(modal, nullptr);
  tree.SendMessage(modal, msg::kClose, 0, 0);
  EXPECT_FALSE(tree.Exists(modal));
}

TEST_F(WindowTreeTest, PostedMessagesAreHandledLaterInTheOrderPosted) {
  const Hwnd icon = tree.Create(frame, "_AOL_Icon", "");
  std::vector<std::pair<std::uint32_t, Micros>> handled;
  tree.SetBehaviour(icon, [&](Hwnd, const Message& m) {
    handled.emplace_back(m.msg, loop.Now());
    return false;
  });
  tree.postDelay = Millis(5);
  const Micros postedAt = loop.Now();
  EXPECT_TRUE(tree.PostMessage(icon, msg::kLButtonDown, 0, 0));
  // The second message would be due at once, some 5 ms before the first. It has to wait behind it,
  // or a button could come up before it went down.
  tree.postDelay = 0;  // a shorter delay never lets a later message overtake
  EXPECT_TRUE(tree.PostMessage(icon, msg::kLButtonUp, 0, 0));
  EXPECT_TRUE(handled.empty());
  loop.Pause(1);
  ASSERT_EQ(handled.size(), 2u);
  EXPECT_EQ(handled[0].first, msg::kLButtonDown);
  EXPECT_EQ(handled[1].first, msg::kLButtonUp);
  EXPECT_GE(handled[0].second, postedAt + Millis(5));
  // Posting to handle 0 is refused straight away and reported as false.
  EXPECT_FALSE(tree.PostMessage(0, msg::kClose, 0, 0));
}

TEST_F(WindowTreeTest, APostedMessageToAWindowClosedMeanwhileIsDropped) {
  const Hwnd icon = tree.Create(frame, "_AOL_Icon", "");
  int handled = 0;
  tree.SetBehaviour(icon, [&](Hwnd, const Message&) { return ++handled, false; });
  tree.PostMessage(icon, msg::kLButtonDown, 0, 0);
  // The message is already queued here, so the window has to be looked up again at delivery and
  // not just when posting.
  tree.Destroy(icon);
  loop.Pause(1);
  EXPECT_EQ(handled, 0);
}

TEST_F(WindowTreeTest, EveryCallCostsTimeDuringWhichTheWorldsAct) {
  tree.callCost = Millis(3);
  Scheduler world;
  loop.AddWorld(&world);
  bool acted = false;
  // An event due at 2 ms falls inside a call that costs 3 ms, so the world has acted before
  // FindWindow returns. Clients cannot assume that nothing changes during a call.
  world.At(Millis(2), [&] { acted = true; });
  const Micros before = loop.Now();
  tree.FindWindow("AOL Frame25", std::nullopt);
  EXPECT_EQ(loop.Now() - before, Millis(3));
  EXPECT_TRUE(acted);
  // The loop was given a pointer to a local object and outlives it, so the world must be taken out
  // before the test body ends.
  loop.RemoveWorld(&world);
}

// What a walk over children found and how long it took, on a tree of its own.
struct WalkOutcome {
  Hwnd byCaption = 0;
  Hwnd holding = 0;
  Micros took = 0;
  std::vector<Hwnd> children;  // the children walked, in order
  // Comparing every member makes one EXPECT_EQ cover results, time and child order. Handles from
  // two separate trees can be compared because both trees are built by the same calls in the same
  // order.
  bool operator==(const WalkOutcome&) const = default;
};

// The walks the tree answers at once, or (oneByOne) the same walks made of their single calls. A
// world renames the first window and gives the second a "Send Now" at `changeAt` (never when
// negative), perhaps in the middle of a walk.
WalkOutcome WalkChildren(bool oneByOne, const std::string& title, int limit, Micros changeAt) {
  auto clock = MakeVirtualClock();
  EventLoop loop(*clock);
  WindowTree tree(loop);
  const Hwnd mdi = tree.Create(tree.Create(0, "AOL Frame25", ""), "MDIClient", "");
  const Hwnd buddy = tree.Create(mdi, "AOL Child", "Buddy List");
  const Hwnd mail = tree.Create(mdi, "AOL Child", "Write Mail");
  tree.Create(mail, "_AOL_Static", "Send Later");
  tree.Create(mdi, "_AOL_Icon", "Welcome, Icon");
  const Hwnd welcome = tree.Create(mdi, "AOL Child", "Welcome, Bob!");
  // The lower-case text is deliberately different from the "Send Now" searched for, so this window
  // is found only if captions are compared without regard to case.
  tree.Create(welcome, "_AOL_Static", "send now");
  Scheduler world;
  loop.AddWorld(&world);
  if (changeAt >= 0) {
    world.At(changeAt, [&] {
      // This change can alter both answers: buddy becomes the first child whose caption begins
      // with "Welcome, ", and mail comes to hold a "Send Now" ahead of the welcome window.
      tree.SetCaption(buddy, "Welcome, Ann!");
      tree.Create(mail, "_AOL_Static", "Send Now");
    });
  }
  // The pattern must be in upper case because the finders compare it with upper-cased captions.
  // AppendRun then adds the closing wildcard, so "Welcome, " becomes "WELCOME, *", a prefix test.
  LikePattern pattern(ToUpper(title));
  pattern.AppendRun();
  const Micros start = loop.Now();
  WalkOutcome outcome;
  WindowSystem& calls = tree;
  // Naming WindowSystem in the call bypasses virtual dispatch and runs the base class's walk,
  // which is made of single calls to the tree. The plain call reaches the tree's own version,
  // which answers the whole walk at once.
  outcome.byCaption = oneByOne ? calls.WindowSystem::FirstChildWithCaption(mdi, pattern, limit)
                               : calls.FirstChildWithCaption(mdi, pattern, limit);
  outcome.holding = oneByOne ? calls.WindowSystem::FirstChildHolding(mdi, "AOL Child", "_AOL_Static", "Send Now")
                             : calls.FirstChildHolding(mdi, "aol child", "_AOL_Static", "Send Now");
  outcome.took = loop.Now() - start;
  outcome.children = tree.ChildrenOf(mdi);
  loop.RemoveWorld(&world);
  return outcome;
}

TEST_F(WindowTreeTest, AWalkAnsweredAtOnceGivesWhatItsCallsOneByOneGiveAndTakesAsLong) {
  struct Case {
    const char* title;
    int limit;
    Micros changeAt;
  };
  const Case cases[] = {
      {"Buddy", 100, -1},     {"Welcome, ", 100, -1}, {"Nothing", 100, -1},  {"Welcome, ", 2, -1},
      {"Welcome, ", 100, 30}, {"Welcome, ", 100, 90}, {"Nothing", 100, 150}, {"Buddy", 100, 10000},
  };
  for (const Case& c : cases) {
    const WalkOutcome oneByOne = WalkChildren(true, c.title, c.limit, c.changeAt);
    const WalkOutcome atOnce = WalkChildren(false, c.title, c.limit, c.changeAt);
    EXPECT_EQ(atOnce, oneByOne) << c.title << " limit " << c.limit << " change at " << c.changeAt;
    EXPECT_GT(atOnce.took, 0) << c.title;
  }
  // When nothing changes: a caption walk takes any class, the other only the class asked for.
  const WalkOutcome plain = WalkChildren(false, "Welcome, ", 100, -1);
  ASSERT_EQ(plain.children.size(), 4u);
  EXPECT_EQ(plain.byCaption, plain.children[2]);
  EXPECT_EQ(plain.holding, plain.children[3]);
  EXPECT_EQ(plain.took, 20 * (1 + 2 * 2 + 1) + 20 * (1 + 2 * 2 + 1));
}

// Whatever changes a window (the client itself, a message, a restacking, a window made or gone),
// a walk asked again after it is worked out afresh: its answer is the one its calls one by one
// give on the tree as it now stands.
TEST_F(WindowTreeTest, AWalkAskedAgainAfterAnyChangeAnswersForTheTreeAsItNowStands) {
  const Hwnd mdi = tree.Create(frame, "MDIClient", "");
  const Hwnd buddy = tree.Create(mdi, "AOL Child", "Buddy List");
  const Hwnd mail = tree.Create(mdi, "AOL Child", "Write Mail");
  const Hwnd later = tree.Create(mail, "_AOL_Static", "Send Later");
  const Hwnd welcome = tree.Create(mdi, "AOL Child", "Welcome, Bob!");
  tree.SetBehaviour(buddy, [&](Hwnd, const Message& m) {
    if (m.msg == msg::kSetCheck) tree.SetCaption(buddy, "Welcome, Ann!");
    return false;
  });
  struct Change {
    const char* what;
    std::function<void()> make;
  };
  // Each one changes what one of the walks finds.
  const Change changes[] = {
      {"the client renames a window", [&] { tree.SetCaption(welcome, "Goodbye"); }},
      {"the client sets a window's text", [&] { tree.SetText(welcome, "Welcome, Cy!"); }},
      {"a message sets a window's text", [&] { tree.SendTextMessage(later, msg::kSetText, 0, "Send Now"); }},
      {"a window's behaviour renames it", [&] { tree.SendMessage(buddy, msg::kSetCheck, 1, 0); }},
      {"a window is made", [&] { tree.Create(buddy, "_AOL_Static", "Send Now"); }},
      {"a window comes to the top", [&] { tree.BringToTop(welcome); }},
      {"a window is restacked",
       [&] { tree.SetWindowPos(welcome, /*HWND_BOTTOM=*/1, 0, 0, 0, 0, kSwpNoMove | kSwpNoSize); }},
      {"a window goes", [&] { tree.Destroy(buddy); }},
  };
  LikePattern pattern("WELCOME, ");
  pattern.AppendRun();
  WindowSystem& calls = tree;
  const auto ask = [&] {
    return std::pair{calls.FirstChildWithCaption(mdi, pattern, 100),
                     calls.FirstChildHolding(mdi, "AOL Child", "_AOL_Static", "Send Now")};
  };
  const auto oneByOne = [&] {
    return std::pair{calls.WindowSystem::FirstChildWithCaption(mdi, pattern, 100),
                     calls.WindowSystem::FirstChildHolding(mdi, "AOL Child", "_AOL_Static", "Send Now")};
  };
  for (const Change& change : changes) {
    const auto before = ask();
    EXPECT_EQ(ask(), before) << change.what;
    change.make();
    const auto after = ask();
    EXPECT_NE(after, before) << change.what;
    EXPECT_EQ(after, oneByOne()) << change.what;
  }
  EXPECT_EQ(ask(), std::pair(welcome, mail));
}

TEST_F(WindowTreeTest, TheLogRecordsTimeWindowClassAndText) {
  const Hwnd edit = tree.Create(frame, "_AOL_Edit", "");
  tree.SendTextMessage(edit, msg::kSetText, 0, "aol://2719:2-2-Lobby");
  tree.PostMessage(edit, msg::kChar, 13, 0);
  ASSERT_EQ(tree.Sent().size(), 2u);
  const MessageRecord& set = tree.Sent()[0];
  EXPECT_EQ(set.window, edit);
  EXPECT_EQ(set.windowClass, "_AOL_Edit");
  EXPECT_EQ(set.message.text, "aol://2719:2-2-Lobby");
  EXPECT_FALSE(set.posted);
  // Each call takes time, so records carry rising times even when the calls follow one another
  // directly. The posted message is logged when it is posted, without waiting for delivery.
  EXPECT_GT(tree.Sent()[1].at, set.at);
  tree.ClearRecords();
  EXPECT_TRUE(tree.Sent().empty());
}

TEST_F(WindowTreeTest, ProcessMemoryReadsFailOnUnwrittenBytes) {
  tree.WriteMemory32(7, 0x400000, 0x12345678);
  const std::uint32_t pid = tree.WindowProcessId(frame);
  EXPECT_EQ(pid, 7u);
  const ProcessHandle process = tree.OpenProcess(pid);
  ASSERT_NE(process, 0u);
  // The value is stored lowest byte first, as on x86, so 0x12345678 reads back as 78 56 34 12.
  EXPECT_EQ(tree.ReadProcessMemory(process, 0x400000, 4), (std::vector<std::uint8_t>{0x78, 0x56, 0x34, 0x12}));
  // Two of these four bytes were written and the two from 0x400004 on were not. The whole read
  // fails; no shortened result is given.
  EXPECT_FALSE(tree.ReadProcessMemory(process, 0x400002, 4));
  // Two bytes from the last 32-bit address would run past the end of the address space.
  EXPECT_FALSE(tree.ReadProcessMemory(process, 0xFFFFFFFF, 2));
  tree.CloseProcess(process);
  EXPECT_FALSE(tree.ReadProcessMemory(process, 0x400000, 4));
  EXPECT_EQ(tree.OpenProcess(99), 0u);
  EXPECT_EQ(tree.OpenProcess(0), 0u);
}

TEST_F(WindowTreeTest, ProfilesFilesAndPrograms) {
  tree.SetProfileString("C:\\WINDOWS\\win.ini", "WAOL", "AppPath", "C:\\America Online 5.0");
  // Section, key and file name are all matched without regard to case. Mind the order of
  // arguments: the file comes first when setting and third when reading.
  EXPECT_EQ(tree.ProfileString("waol", "APPPATH", "c:\\windows\\WIN.INI", 256), "C:\\America Online 5.0");
  // As with window text, the size includes the terminator, so 4 gives three characters.
  EXPECT_EQ(tree.ProfileString("WAOL", "AppPath", "C:\\WINDOWS\\win.ini", 4), "C:\\");
  EXPECT_EQ(tree.ProfileString("WAOL", "Other", "C:\\WINDOWS\\win.ini", 256), "");
  EXPECT_EQ(tree.WindowsDirectory(), "C:\\WINDOWS");

  std::vector<std::string> started;
  tree.onStartProgram = [&](const std::string& path) { started.push_back(path); };
  tree.AddFile("C:\\America Online 5.0\\waol.exe");
  EXPECT_TRUE(tree.FileExists("c:\\america online 5.0\\WAOL.exe"));
  // No such file was added, so the start is ignored and onStartProgram is not called.
  tree.StartProgram("C:\\America Online 5.0\\aol.exe");
  tree.StartProgram("C:\\America Online 5.0\\waol.exe");
  EXPECT_EQ(started, std::vector<std::string>{"C:\\America Online 5.0\\waol.exe"});
  tree.RemoveFile("C:\\America Online 5.0\\waol.exe");
  EXPECT_FALSE(tree.FileExists("C:\\America Online 5.0\\waol.exe"));
}

TEST_F(WindowTreeTest, ScreenCursorMenusAndVisibility) {
  tree.screenWidthPx = 800;
  tree.screenHeightPx = 600;
  tree.pixelsPerInch = 96;
  // There are 1440 twips to the inch, so at 96 pixels per inch a pixel is 15 twips: 800 * 15 =
  // 12000 and 600 * 15 = 9000.
  EXPECT_EQ(tree.ScreenSizeTwips().x, 12000);
  EXPECT_EQ(tree.ScreenSizeTwips().y, 9000);
  tree.SetCursorPos(5000, -3);
  // The cursor is held within the screen, whose last column is 799 because positions count from 0.
  EXPECT_EQ(tree.GetCursorPos().x, 799);
  EXPECT_EQ(tree.GetCursorPos().y, 0);

  tree.SetMenu(frame, {{101, 102}, {201}});
  const Hmenu bar = tree.GetMenu(frame);
  ASSERT_NE(bar, 0u);
  EXPECT_EQ(tree.GetMenuItemID(tree.GetSubMenu(bar, 0), 1), 102);
  EXPECT_EQ(tree.GetMenuItemID(tree.GetSubMenu(bar, 1), 0), 201);
  // Positions in menus count from 0. A missing submenu gives handle 0, while a missing item gives
  // -1.
  EXPECT_EQ(tree.GetSubMenu(bar, 2), 0u);
  EXPECT_EQ(tree.GetMenuItemID(tree.GetSubMenu(bar, 1), 1), -1);

  const Hwnd child = tree.Create(frame, "AOL Child", "");
  tree.SetVisible(frame, false);
  EXPECT_FALSE(tree.IsWindowVisible(child));  // hidden with its parent
  tree.SetVisible(frame, true);
  // Showing the parent again is enough: the child kept its own visible state while it was hidden
  // with the frame.
  EXPECT_TRUE(tree.IsWindowVisible(child));
  // The two flags make the call ignore the zero position and size, so only the stacking changes
  // and the frame is not shrunk to nothing.
  tree.SetWindowPos(frame, kHwndTopmost, 0, 0, 0, 0, kSwpNoMove | kSwpNoSize);
  EXPECT_TRUE(tree.Topmost(frame));
  tree.SetWindowPos(frame, kHwndNotTopmost, 0, 0, 0, 0, kSwpNoMove | kSwpNoSize);
  EXPECT_FALSE(tree.Topmost(frame));
}

}  // namespace
}  // namespace torvin::sim
