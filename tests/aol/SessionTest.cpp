/*
 * Runs the session's longer jobs against the simulated client: restarting it, switching instant
 * messages, setting preferences and running Automatic AOL. The calls drive the client on the
 * shared virtual clock and return when their work is done, so most results are checked straight
 * after the call. A RunFor comes first only where windows still need time to close. Restarts are
 * followed through two recorders, one for the programs started and one for the status texts.
 */
#include "aol/AutomationTest.h"
#include "core/winsys/Messages.h"
#include "core/winsys/WindowOps.h"

namespace torvin::testing {
namespace {

class SessionTest : public AutomationTest {
 protected:
  // Records the programs started, still letting the client start.
  void RecordStarts() {
    // The handler in place is copied before it is replaced, and the new one passes the path on to
    // it. Without that the start would be recorded but no client would come up, and a restart
    // could not finish.
    auto start = tree.onStartProgram;
    tree.onStartProgram = [this, start](const std::string& path) {
      started.push_back(path);
      if (start) start(path);
    };
  }
  void RecordStatus() {
    state.Status.onChange = [this](const std::string& text) { statuses.push_back(text); };
  }
  std::vector<std::string> started;
  std::vector<std::string> statuses;
};

TEST_F(SessionTest, AolPathComesFromWinIni) {
  options.installPath = "D:\\Apps\\AOL 5.0";
  StartClient();
  EXPECT_EQ(aol.session.GetAolPath(), "D:\\Apps\\AOL 5.0");
}

TEST_F(SessionTest, RestartBringsTheClientBackIntoTheSameRoom) {
  StartClient("vyre");
  client->AddFlashmails({"Alpha", "Beta", "Gamma"});
  RecordStarts();
  RecordStatus();
  aol.session.RestartAol("vyre");

  EXPECT_TRUE(aol.windows.IsOnline());
  ASSERT_NE(aol.windows.FindChatRoom(), 0u);
  EXPECT_EQ(client->roomName(), "vyre");
  EXPECT_TRUE(client->imsOff());
  // The whole list is compared, so a second start of the program, or a start of AOL.exe that is
  // not installed here, fails the test.
  EXPECT_EQ(started, std::vector<std::string>{"C:\\America Online 5.0\\WAOL.exe"});
  // The texts are compared in full and in order, so a step that is added, dropped or moved in
  // RestartAol has to be changed here too.
  const std::vector<std::string> expected = {"Status: Closing AOL...",         "Status: Loading AOL...",
                                             "Status: Signing On...",          "Status: Closing Windows...",
                                             "Status: Loading Flashmail...",   "Status: Turning IMz OFF...",
                                             "Status: Setting Preferences...", "Status: Opening Chatroom..."};
  EXPECT_EQ(statuses, expected);
  EXPECT_EQ(FindChildByTitle(tree, aol.windows.Mdi(), "Buddy List Window"), 0u);
  EXPECT_TRUE(tree.Minimized(aol.mailbox.FlashmailWindow()));
  EXPECT_FALSE(Logged("Timed out"));
}

TEST_F(SessionTest, RestartOfASignedOffClientSaysNothingAndStartsBothPrograms) {
  // With this option the client's folder also has AOL.exe; both programs are then started,
  // WAOL.exe first.
  options.alsoAolExe = true;
  StartClient("vyre");
  client->AddFlashmails({"Alpha", "Beta", "Gamma"});
  client->SignOff();
  RecordStarts();
  aol.session.RestartAol("vyre");
  // A signed-off client has no room to tell of the restart, so no line may be left in the queue to
  // be said later.
  EXPECT_TRUE(state.chatQueue.Empty());
  EXPECT_EQ(started, (std::vector<std::string>{"C:\\America Online 5.0\\WAOL.exe", "C:\\America Online 5.0\\AOL.exe"}));
  EXPECT_NE(aol.windows.FindChatRoom(), 0u);
}

TEST_F(SessionTest, InstantMessagesOffAndOn) {
  StartClient();
  aol.session.ImsOff();
  EXPECT_TRUE(client->imsOff());
  // Gives the instant message window and the answer dialog time to close before both are looked
  // for.
  RunFor(2);
  EXPECT_EQ(aol.windows.MdiChild("Send Instant Message"), 0u);
  EXPECT_EQ(tree.FindWindow("#32770", "America Online"), 0u);
  aol.session.ImsOn();
  EXPECT_FALSE(client->imsOff());
}

TEST_F(SessionTest, InstantMessageWindowClosingWithoutDialogPressesNothing) {
  StartClient();
  client->Join("bob");
  aol.session.SendInstantMessage("bob", "hi there");
  // No dialog comes up when the message is taken, so a key sent to any Button would have gone to
  // some other window.
  EXPECT_TRUE(SentTo("Button", msg::kKeyDown).empty());
  const auto ims = Events(Kind::InstantMessage);
  ASSERT_EQ(ims.size(), 1u);
  EXPECT_EQ(ims[0].text, "hi there");
}

TEST_F(SessionTest, PreferencesAreSetPageByPage) {
  StartClient();
  aol.session.SetAolPreferences();
  const auto& mail = client->preferenceChecks(sim::PreferencePage::Mail);
  // The size is asserted before the boxes are read by index, since reading past the end of the
  // vector is undefined. Boxes 3 and 4 are left unchecked.
  ASSERT_GE(mail.size(), 6u);
  EXPECT_FALSE(mail[0]);
  EXPECT_TRUE(mail[1]);
  EXPECT_FALSE(mail[2]);
  EXPECT_FALSE(mail[5]);
  const auto& general = client->preferenceChecks(sim::PreferencePage::General);
  ASSERT_GE(general.size(), 3u);
  EXPECT_TRUE(general[2]);
  const auto& cabinet = client->preferenceChecks(sim::PreferencePage::FilingCabinet);
  ASSERT_GE(cabinet.size(), 2u);
  EXPECT_FALSE(cabinet[0]);
  EXPECT_FALSE(cabinet[1]);
  RunFor(2);
  EXPECT_EQ(aol.windows.MdiChild("Preferences"), 0u);
  EXPECT_EQ(tree.FindWindow("_AOL_Modal", std::nullopt), 0u);
}

TEST_F(SessionTest, AutomaticAolFilesTheMailWaitingOnline) {
  StartClient();
  client->AddFlashmails({"Alpha"});
  aol.mailbox.WriteListMail(client->screenName(), "Torvin List 1", "1. Alpha");
  // The mail must be waiting online first, or the count of two below would prove nothing about
  // Automatic AOL.
  ASSERT_EQ(client->onlineNewMail().size(), 1u);
  aol.session.RunAutomaticAol();
  // One flashmail was there and one is filed, which makes two, with the new one at the front of
  // the folder.
  ASSERT_EQ(client->flashmail().size(), 2u);
  EXPECT_EQ(client->flashmail().front().subject, "Torvin List 1");
  const Hwnd status = aol.windows.MdiChild("Status");
  ASSERT_NE(status, 0u);
  // The Status window is not closed but shrunk to one by one, so it can still be found by its
  // title.
  EXPECT_EQ(tree.RectOf(status).cx, 1);
  EXPECT_EQ(tree.RectOf(status).cy, 1);
}

}  // namespace
}  // namespace torvin::testing
