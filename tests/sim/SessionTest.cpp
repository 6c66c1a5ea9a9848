#include "sim/SimulatedClientTest.h"

namespace torvin::sim {
namespace {

class SimulatedSessionTest : public SimulatedClientTest {
 protected:
  bool Online() { return Welcome() != 0; }
  // The same form has two captions: Goodbye after a sign-off and Sign On after a program start.
  // Returns 0 when neither is there, which the tests also use to see that it has gone.
  Hwnd SignOnWindow() {
    const Hwnd goodbye = Child("Goodbye from America Online!");
    return goodbye ? goodbye : Child("Sign On");
  }
  // The button is three siblings after the window's first icon.
  Hwnd SignOnButton(Hwnd window) { return StepSiblings(tree, FindChildByClass(tree, window, "_AOL_Icon"), 3); }
  // The client's folder as the program finds it: Win.ini in the Windows folder, [WAOL] AppPath.
  std::string AolPath() { return tree.ProfileString("WAOL", "AppPath", tree.WindowsDirectory() + "\\Win.ini", 720); }
};

TEST_F(SimulatedSessionTest, TheWelcomeWindowStaysFindableAfterAPostedCloseWhileSignedOn) {
  StartClient();
  const Hwnd welcome = Welcome();
  ASSERT_NE(welcome, 0u);
  EXPECT_EQ(GetCaption(tree, welcome), "Welcome, TorvinSrv!");
  CloseWindow(tree, welcome);
  loop.Pause(2);
  EXPECT_EQ(Welcome(), welcome);
  EXPECT_TRUE(client->signedOn());
}

TEST_F(SimulatedSessionTest, SigningOffTakesTheWelcomeAndTheRoomAndSigningOnBringsThemBack) {
  StartClient("vyre");
  client->SignOff();
  EXPECT_FALSE(Online());
  EXPECT_EQ(ChatRoom(), 0u);
  const Hwnd goodbye = SignOnWindow();
  ASSERT_NE(goodbye, 0u);
  EXPECT_EQ(GetCaption(tree, goodbye), "Goodbye from America Online!");

  const Hwnd button = SignOnButton(goodbye);
  EXPECT_EQ(GetCaption(tree, button), "Sign On");
  ClickIcon(tree, button);
  EXPECT_NE(tree.FindWindow("_AOL_Modal", std::nullopt), 0u) << "the modal shows while signing on";
  EXPECT_EQ(tree.FindChild(Frame(), 0, "_AOL_Modal", std::nullopt), 0u);
  ASSERT_TRUE(AwaitTrue([this] { return Online(); }, Seconds(60)));
  EXPECT_EQ(tree.FindWindow("_AOL_Modal", std::nullopt), 0u);
  EXPECT_EQ(SignOnWindow(), 0u);

  GoKeyword("aol://2719:2-2-vyre");
  const Hwnd room = Await([this] { return ChatRoom(); }, Seconds(10));
  ASSERT_NE(room, 0u);
  EXPECT_EQ(GetCaption(tree, room), "vyre");
}

TEST_F(SimulatedSessionTest, TheFrameClosesOnWmCloseAndTheProgramRelaunchesFromWinIniPath) {
  options.installPath = "C:\\Program Files\\AOL 5.0";
  StartClient();
  CloseWindow(tree, Frame());
  ASSERT_TRUE(AwaitTrue([this] { return Frame() == 0; }, Seconds(2)));
  EXPECT_FALSE(client->running());

  const std::string path = AolPath();
  EXPECT_EQ(path, "C:\\Program Files\\AOL 5.0");
  ASSERT_TRUE(tree.FileExists(path + "\\WAOL.exe"));
  EXPECT_FALSE(tree.FileExists(path + "\\AOL.exe"));
  tree.StartProgram(path + "\\WAOL.exe");
  tree.StartProgram(path + "\\WAOL.exe");  // a second start while starting does nothing
  const Hwnd signOn = Await([this] { return SignOnWindow(); }, Seconds(30));
  ASSERT_NE(signOn, 0u);
  EXPECT_EQ(GetCaption(tree, signOn), "Sign On");
  EXPECT_EQ(MdiChildren().size(), 1u);
  ClickIcon(tree, SignOnButton(signOn));
  ASSERT_TRUE(AwaitTrue([this] { return Online(); }, Seconds(60)));
  EXPECT_NE(Child("Buddy List Window"), 0u);
}

TEST_F(SimulatedSessionTest, InstantMessagesOffAndOnAreConfirmed) {
  StartClient();
  client->Join("bob");
  struct Case {
    const char* recipient;
    bool dialog;
    bool windowStays;
  };
  for (const Case c : {Case{"$IM_OFF", true, true}, Case{"$IM_ON", true, true}, Case{"bob", false, false},
                       Case{"nobodyhere", true, true}}) {
    GoKeyword(std::string("aol://9293:") + c.recipient);
    const Hwnd im = Await(ChildLook("Send Instant Message"), Seconds(5));
    ASSERT_NE(im, 0u) << c.recipient;
    SetText(FindChildByClass(tree, im, "RICHCNTL"), "=)");
    ClickIcon(tree, NthChild(tree, im, "_AOL_Icon", 9));
    const Hwnd dialog = Await([this] { return Dialog("America Online"); }, Seconds(3));
    EXPECT_EQ(dialog != 0, c.dialog) << c.recipient;
    EXPECT_EQ(tree.Exists(im), c.windowStays) << c.recipient;
    if (std::string(c.recipient) == "$IM_OFF") {
      EXPECT_TRUE(client->imsOff());
    }
    if (dialog) PostKey(tree, FindChildByClass(tree, dialog, "Button"), vk::kSpace);
    CloseWindow(tree, im);
    loop.Pause(1);
  }
  EXPECT_FALSE(client->imsOff());
  EXPECT_EQ(Events(ClientEvent::Kind::InstantMessage).size(), 1u);
}

TEST_F(SimulatedSessionTest, PreferencePagesKeepTheirCheckBoxesAndTheMailBoxesChangeSending) {
  StartClient();
  ASSERT_TRUE(DropDown(6, Downs(2)));
  const Hwnd preferences = Await(ChildLook("Preferences"));
  for (const char* label : {"General", "Mail", "Font", "Marketing"}) {
    EXPECT_NE(tree.FindChild(preferences, 0, "_AOL_Static", std::string(label)), 0u) << label;
  }
  struct Page {
    int icon;
    const char* caption;
  };
  for (const Page page :
       {Page{3, "Mail Preferences"}, Page{1, "General Preferences"}, Page{10, "Personal Filing Cabinet Preferences"}}) {
    const Hwnd icon = NthChild(tree, preferences, "_AOL_Icon", page.icon);
    ClickIcon(tree, icon);
    ClickIcon(tree, icon);  // pressed again while it opens: still one page
    const Hwnd modal = Await([&] { return tree.FindWindow("_AOL_Modal", std::string(page.caption)); }, Seconds(5));
    ASSERT_NE(modal, 0u) << page.caption;
    loop.Pause(1);
    int modals = 0;
    for (Hwnd top : tree.ChildrenOf(0)) modals += tree.ClassOf(top) == "_AOL_Modal";
    EXPECT_EQ(modals, 1);
    // Mail: confirm after sending on, close after sending off, the opposite of what the server wants.
    tree.SendMessage(NthChild(tree, modal, "_AOL_Checkbox", 1), msg::kSetCheck, kCheckSet, 0);
    tree.SendMessage(NthChild(tree, modal, "_AOL_Checkbox", 2), msg::kSetCheck, kCheckClear, 0);
    ClickIcon(tree, FindChildByClass(tree, modal, "_AOL_icon"));
    ASSERT_TRUE(AwaitTrue([&] { return !tree.Exists(modal); }, Seconds(2)));
  }
  EXPECT_EQ(client->preferenceChecks(PreferencePage::FilingCabinet), (std::vector<bool>{true, false, false, false}));

  PostClick(tree, ToolbarIcon(2));
  const Hwnd write = Await(ChildLook("Write Mail"));
  SetText(NthChild(tree, write, "_AOL_Edit", 1), "bob");
  ClickIcon(tree, NthChild(tree, write, "_AOL_Icon", 16));
  ASSERT_NE(Await([this] { return Dialog("America Online"); }, Seconds(5)), 0u);
  loop.Pause(5);
  EXPECT_TRUE(tree.Exists(write)) << "close after sending is off";
}

TEST_F(SimulatedSessionTest, IdlePromptsComeWhenConfiguredAndAnUnansweredOneSignsOff) {
  options.idle.onlineTimerEvery = Seconds(300);
  options.idle.stayOnlineEvery = Seconds(600);
  options.idle.stayOnlineGrace = Seconds(60);
  StartClient();

  const Hwnd timer = Await(ChildLook("America Online Timer"), Seconds(301));
  ASSERT_NE(timer, 0u);
  EXPECT_EQ(GetText(tree, FindChildByClass(tree, timer, "_AOL_Static")).substr(0, 25), "You have been online for ");
  PressSpace(tree, FindChildByClass(tree, timer, "_AOL_Icon"));
  loop.Pause(1);
  EXPECT_EQ(Child("America Online Timer"), 0u);

  const Hwnd question = Await([this] { return tree.FindWindow("_AOL_Modal", std::nullopt); }, Seconds(301));
  ASSERT_NE(question, 0u);
  EXPECT_EQ(GetText(tree, FindChildByClass(tree, question, "_AOL_Static")), "Do you wish to continue to stay online?");
  PressSpace(tree, FindChildByClass(tree, question, "_AOL_Icon"));
  loop.Pause(120);
  EXPECT_TRUE(client->signedOn());

  // The next question left alone.
  ASSERT_TRUE(AwaitTrue([this] { return !client->signedOn(); }, Seconds(700)));
  EXPECT_FALSE(Online());
}

}  // namespace
}  // namespace torvin::sim
