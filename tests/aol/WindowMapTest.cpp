/*
 * Checks how the automation recognises the client's windows by class, caption and child controls,
 * on trees built by hand with no simulated client behind them. Most tests put up a few windows,
 * often with a near miss beside the right one, and compare the handle a lookup returns, 0 meaning
 * nothing found. Client windows hang from the MDI window, so AddFrame() has to run before
 * AddChild(). The idle prompt test judges by the recorded messages instead, because answering a
 * prompt returns no handle.
 */
#include <gtest/gtest.h>

#include "core/aol/Automation.h"
#include "core/aol/WindowMap.h"
#include "core/control/MainState.h"
#include "support/TreeRig.h"

namespace torvin {
namespace {

// A hand-built client window tree on the tree rung (support/TreeRig.h): only the windows each
// case needs.
class WindowMapTest : public ::testing::Test, protected testing::TreeRig {
 protected:
  // The idle prompt test reads these records through tree.Sent().
  WindowMapTest() { tree.RecordMessages(); }

  // Sets both `frame` and `mdi`; the children added later hang from `mdi`, not from the frame.
  Hwnd AddFrame() {
    frame = tree.Create(0, "AOL Frame25", "America  Online");
    mdi = tree.Create(frame, "MDIClient", "");
    return frame;
  }
  // Needs AddFrame() first: while `mdi` is 0 the window would be created at the top level. The
  // controls are created in the order given, and a class listed twice gives two of them.
  Hwnd AddChild(const std::string& caption, std::initializer_list<const char*> classes) {
    const Hwnd child = tree.Create(mdi, "AOL Child", caption);
    for (const char* cls : classes) tree.Create(child, cls, "");
    return child;
  }

  MainState state{loop};
  Timeouts timeouts;
  MemoryLog log;
  // Built from the members above it, so it has to stay declared after them.
  Automation aol{tree, loop, state, timeouts, log};
  Hwnd frame = 0;
  Hwnd mdi = 0;
};

// With no frame window, the lookups must come back empty even though stray windows carry the very
// caption and label they look for.
TEST_F(WindowMapTest, NoClientMeansNoWindows) {
  tree.Create(0, "AOL Child", "Welcome, Stray!");  // top-level windows are never taken for the client's
  tree.Create(0, "_AOL_Static", "Send Now");
  EXPECT_EQ(aol.windows.FindChatRoom(), 0u);
  EXPECT_EQ(aol.windows.FindOpenMail(), 0u);
  EXPECT_EQ(aol.windows.FindSendWindow(), 0u);
  EXPECT_EQ(aol.windows.FindMailboxTabs(), 0u);
  EXPECT_FALSE(aol.windows.IsOnline());
  EXPECT_EQ(aol.windows.GetUser(), "");
}

// "&No" is created before "&YES", so a search by class alone gives "&No" and only the caption
// leads to the other. The caption's letter case is ignored too: "&Yes" finds "&YES". With parent 0
// the result is 0, although a matching top-level button exists.
TEST_F(WindowMapTest, AChildIsFoundByClassAndCaptionAndAMissingParentNeverSearchesTheTopLevel) {
  tree.Create(0, "Button", "&Yes");  // a top-level window of the class looked for
  const Hwnd dialog = tree.Create(0, "#32770", "America Online");
  const Hwnd no = tree.Create(dialog, "Button", "&No");
  const Hwnd yes = tree.Create(dialog, "Button", "&YES");
  EXPECT_EQ(aolwin::Child(tree, dialog, "button"), no) << "the first of its class, letter case ignored";
  EXPECT_EQ(aolwin::Child(tree, dialog, "Button", "&Yes"), yes);
  EXPECT_EQ(aolwin::Child(tree, dialog, "Static"), 0u);
  EXPECT_EQ(aolwin::Child(tree, 0, "Button"), 0u);
  EXPECT_EQ(aolwin::Child(tree, 0, "Button", "&Yes"), 0u);
}

// The near miss comes first and lacks only the _AOL_Static, so a lookup that checked just the
// other three controls would return it.
TEST_F(WindowMapTest, ChatRoomIsTheFirstChildWithAllFourControls) {
  AddFrame();
  AddChild("Almost", {"RICHCNTL", "_AOL_Listbox", "_AOL_Icon"});
  const Hwnd room = AddChild("vyre", {"RICHCNTL", "_AOL_Listbox", "_AOL_Static", "_AOL_Icon"});
  EXPECT_EQ(aol.windows.FindChatRoom(), room);
}

// All three windows hold a RICHCNTL, so that control alone cannot tell a mail being read; the two
// wrong ones are created first and have to be passed over.
TEST_F(WindowMapTest, OpenMailSkipsChatRoomAndWriteMail) {
  AddFrame();
  AddChild("vyre", {"RICHCNTL", "_AOL_Listbox", "_AOL_Static", "_AOL_Icon", "RICHCNTL"});
  AddChild("Write Mail", {"_AOL_Edit", "_AOL_Edit", "_AOL_Edit", "RICHCNTL", "_AOL_Combobox", "_AOL_Fontcombo"});
  const Hwnd read = AddChild("Hello", {"_AOL_Static", "RICHCNTL", "_AOL_Icon"});
  EXPECT_EQ(aol.windows.FindOpenMail(), read);
}

// The label decides for the send window: `write` comes first and has a static as well, but it says
// "Send Later". For the mailbox a tab control is not enough; it must contain a tab page, which
// `tabsOnly` lacks.
TEST_F(WindowMapTest, SendWindowAndMailboxByTheirControls) {
  AddFrame();
  const Hwnd write = AddChild("Write Mail", {"_AOL_Edit", "RICHCNTL"});
  const Hwnd forward = AddChild("Fwd: Hello", {"_AOL_Edit"});
  tree.Create(forward, "_AOL_Static", "Send Now");
  tree.Create(write, "_AOL_Static", "Send Later");
  const Hwnd tabsOnly = AddChild("Empty tabs", {"_AOL_TabControl"});
  const Hwnd mailbox = AddChild("TorvinSrv's Online Mailbox", {});
  tree.Create(tree.Create(mailbox, "_AOL_TabControl", ""), "_AOL_TabPage", "");
  EXPECT_EQ(aol.windows.FindSendWindow(), forward);
  EXPECT_EQ(aol.windows.FindMailboxTabs(), mailbox);
  EXPECT_NE(aol.windows.FindMailboxTabs(), tabsOnly);
}

TEST_F(WindowMapTest, ScreenNameFromTheWelcomeCaption) {
  AddFrame();
  struct Case {
    const char* caption;
    const char* user;
    bool online;
  };
  // The name is what stands between "Welcome, " and "!", inner spaces kept and the greeting's
  // letter case ignored. Being online depends on the greeting alone, so a caption without the "!"
  // or without a name still counts as online but gives an empty name.
  const Case cases[] = {
      {"Welcome, TorvinSrv!", "TorvinSrv", true},
      {"Welcome, Torvin Srv!", "Torvin Srv", true},
      {"WELCOME, LOUD!", "LOUD", true},
      {"Welcome, NoBang", "", true},
      {"Welcome, !", "", true},
      {"Goodbye", "", false},
  };
  for (const Case& c : cases) {
    const Hwnd welcome = AddChild(c.caption, {});
    EXPECT_EQ(aol.windows.GetUser(), c.user) << c.caption;
    EXPECT_EQ(aol.windows.IsOnline(), c.online) << c.caption;
    // Removed so that the next caption is the only one the lookups can find.
    tree.Destroy(welcome);
  }
}

TEST_F(WindowMapTest, IdlePromptsAnsweredOnlyOnTheirExactTexts) {
  AddFrame();
  struct Case {
    const char* text;
    bool pressed;
  };
  // The second text is a near miss: the timer window has the same caption and controls, yet its
  // icon must be left alone.
  for (const Case& c : {Case{"You have been online for 45 minutes.", true}, Case{"You have been idle.", false}}) {
    const Hwnd timer = AddChild("America Online Timer", {});
    tree.SendTextMessage(tree.Create(timer, "_AOL_Static", ""), 12, 0, c.text);
    const Hwnd icon = tree.Create(timer, "_AOL_Icon", "");
    // Drops the messages of the set-up, so the search below sees only what the call itself sent.
    tree.ClearRecords();
    aol.windows.CloseOnlineTimer();
    // Window, message number and wParam must all match, so a message to another window does not
    // count as a press.
    const bool pressed = std::any_of(tree.Sent().begin(), tree.Sent().end(), [&](const sim::MessageRecord& r) {
      return r.window == icon && r.message.msg == 256 && r.message.wParam == 32;
    });
    EXPECT_EQ(pressed, c.pressed) << c.text;
    tree.Destroy(timer);
  }
  // These prompts are top-level windows rather than children of the MDI window, and here the near
  // miss is a shortened form of the expected question.
  for (const Case& c :
       {Case{"Do you wish to continue to stay online?", true}, Case{"Do you wish to continue?", false}}) {
    const Hwnd modal = tree.Create(0, "_AOL_Modal", "");
    tree.SendTextMessage(tree.Create(modal, "_AOL_Static", ""), 12, 0, c.text);
    const Hwnd icon = tree.Create(modal, "_AOL_Icon", "");
    tree.ClearRecords();
    aol.windows.AnswerStayOnline();
    const bool pressed = std::any_of(tree.Sent().begin(), tree.Sent().end(), [&](const sim::MessageRecord& r) {
      return r.window == icon && r.message.msg == 256 && r.message.wParam == 32;
    });
    EXPECT_EQ(pressed, c.pressed) << c.text;
    // A prompt left standing could be answered in place of the next case's.
    tree.Destroy(modal);
  }
}

}  // namespace
}  // namespace torvin
