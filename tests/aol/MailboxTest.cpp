#include "aol/AutomationTest.h"
#include "core/winsys/Messages.h"
#include "core/winsys/WindowOps.h"

namespace torvin::testing {
namespace {

class MailboxTest : public AutomationTest {
 protected:
  // The client in its room with the flashmail window open on `subjects`.
  void StartWithFlashmail(const std::vector<std::string>& subjects) {
    StartClient();
    client->AddFlashmails(subjects);
    aol.windows.OpenFlashmailWindow();
    ASSERT_TRUE(loop.WaitFor([&] { return aol.mailbox.FlashmailWindow() != 0; }, Seconds(10)));
  }
  Hwnd WaitForReadMail() {
    loop.WaitFor([&] { return aol.windows.FindOpenMail() != 0; }, Seconds(10));
    return aol.windows.FindOpenMail();
  }
};

TEST_F(MailboxTest, SubjectsAreReadInListOrder) {
  StartWithFlashmail({"Alpha", "Beta with\ttab", "Gamma"});
  EXPECT_EQ(FolderSubjects(), (std::vector<std::string>{"Alpha", "Beta with\ttab", "Gamma"}));
  EXPECT_EQ(aol.mailbox.FlashmailSubject(2), "Gamma");
  EXPECT_EQ(aol.mailbox.FlashmailSubject(3), "");
  EXPECT_EQ(aol.mailbox.FlashmailSubject(-1), "");
}

// The operator may have the program's own settings menu open just as the client's toolbar menu
// is driven: the keys go to the client's menu, never to the program's.
TEST_F(MailboxTest, TheProgramsOwnOpenMenuIsNotTakenForTheClients) {
  StartClient();
  constexpr std::uint32_t kThisProgram = 4242;
  const Hwnd ownMenu = tree.Create(0, "#32768", "", kThisProgram);
  client->AddFlashmails({"Alpha"});
  aol.windows.OpenFlashmailWindow();
  EXPECT_TRUE(loop.WaitFor([&] { return aol.mailbox.FlashmailWindow() != 0; }, Seconds(10)));
  for (const sim::MessageRecord& record : tree.Sent()) EXPECT_NE(record.window, ownMenu);
}

TEST_F(MailboxTest, WithoutTheFlashmailWindowNothingIsRead) {
  StartClient();
  client->AddFlashmails({"Alpha"});
  EXPECT_TRUE(FolderSubjects().empty());
  EXPECT_EQ(aol.mailbox.FlashmailSubject(0), "");
}

TEST_F(MailboxTest, OpenFlashmailItemOpensOnlyExistingItems) {
  StartWithFlashmail({"Alpha", "Beta"});
  aol.mailbox.OpenFlashmailItem(2);
  RunFor(3);
  EXPECT_EQ(aol.windows.FindOpenMail(), 0u);
  aol.mailbox.OpenFlashmailItem(1);
  const Hwnd read = WaitForReadMail();
  ASSERT_NE(read, 0u);
  EXPECT_EQ(GetCaption(tree, read), "Beta");
}

TEST_F(MailboxTest, OpenFlashmailItemNeedsTheClientOnline) {
  StartWithFlashmail({"Alpha"});
  const Hwnd welcome = FindChildByTitle(tree, aol.windows.Mdi(), "Welcome, ");
  tree.Destroy(welcome);  // the serving loop takes a missing welcome window for a signed-off client
  aol.mailbox.OpenFlashmailItem(0);
  RunFor(3);
  EXPECT_EQ(aol.windows.FindOpenMail(), 0u);
}

TEST_F(MailboxTest, WriteMailDeliversOnceAndClosesItsWindows) {
  StartClient();
  aol.mailbox.WriteMail("bob", "Report", "All fine");
  RunFor(3);
  const auto delivered = Events(Kind::MailDelivered);
  ASSERT_EQ(delivered.size(), 1u);
  EXPECT_EQ(delivered[0].mail.to, std::vector<std::string>{"bob"});
  EXPECT_EQ(delivered[0].mail.subject, "Report");
  EXPECT_EQ(delivered[0].mail.body, "All fine");
  EXPECT_EQ(aol.windows.MdiChild("Write Mail"), 0u);
  EXPECT_TRUE(client->mailWaiting().empty());
}

TEST_F(MailboxTest, WriteMailToItselfWaitsBeforeAndAfterSending) {
  StartClient();
  const Micros before = loop.Now();
  aol.mailbox.WriteMail("bob", "s", "b");
  const Micros toOther = loop.Now() - before;
  RunFor(2);  // the first Write Mail window closes once the client has sent its mail
  const Micros start = loop.Now();
  aol.mailbox.WriteMail(client->screenName(), "s", "b");
  const Micros toSelf = loop.Now() - start;
  EXPECT_GE(toSelf - toOther, Seconds(8.5));  // two pauses of 5 seconds, each rounded
  RunFor(3);
  EXPECT_EQ(client->onlineNewMail().size(), 1u);
}

TEST_F(MailboxTest, WriteMailStopsWhenSignedOff) {
  StartClient();
  client->SignOff();
  const Micros before = loop.Now();
  aol.mailbox.WriteMail("bob", "s", "b");
  EXPECT_LT(loop.Now() - before, Seconds(1));
  EXPECT_TRUE(Events(Kind::MailDelivered).empty());
}

TEST_F(MailboxTest, WriteListMailReturnsOnceTheClientTookTheMail) {
  StartClient();
  aol.mailbox.WriteListMail(client->screenName(), "Torvin List 1", "1. Alpha");
  EXPECT_EQ(aol.windows.MdiChild("Write Mail"), 0u);
  const auto delivered = Events(Kind::MailDelivered);
  ASSERT_EQ(delivered.size(), 1u);
  EXPECT_EQ(delivered[0].mail.subject, "Torvin List 1");
}

TEST_F(MailboxTest, UndeliverableMailRaisesTheAlertWhichIsAnswered) {
  StartClient();
  client->SetUndeliverable("GoneGuy");
  aol.mailbox.TakeAlertAnswered();
  aol.mailbox.WriteMail("GoneGuy", "s", "b");
  RunFor(3);
  EXPECT_TRUE(aol.mailbox.TakeAlertAnswered());
  EXPECT_EQ(tree.FindWindow("#32770", std::nullopt), 0u);
  EXPECT_FALSE(Events(Kind::AlertAnswered).empty());
  EXPECT_TRUE(Events(Kind::MailDelivered).empty());
}

TEST_F(MailboxTest, DismissAolAlertWithoutAlertLeavesTheFlag) {
  StartClient();
  aol.mailbox.TakeAlertAnswered();
  aol.mailbox.DismissAolAlert();
  EXPECT_FALSE(aol.mailbox.TakeAlertAnswered());
}

TEST_F(MailboxTest, CloseMailWindowsLeavesTheKeptSendWindowAndWaitsForIt) {
  StartWithFlashmail({"Alpha", "Beta"});
  aol.mailbox.OpenFlashmailItem(0);
  const Hwnd read = WaitForReadMail();
  ClickIcon(tree, NthChild(tree, read, "_AOL_Icon", 8));
  ASSERT_TRUE(loop.WaitFor([&] { return aol.windows.FindSendWindow() != 0; }, Seconds(10)));
  const Hwnd forward = aol.windows.FindSendWindow();
  aol.mailbox.KeepSendWindow(forward);
  // The kept window goes 20 seconds from now; the passes go on until then.
  client->At(loop.Now() + Seconds(20), [&] { tree.Destroy(forward); });
  const Micros before = loop.Now();
  aol.mailbox.CloseMailWindows();
  EXPECT_GE(loop.Now() - before, Seconds(19));
  EXPECT_EQ(aol.windows.FindOpenMail(), 0u);
  EXPECT_TRUE(SentTo("AOL Child", msg::kClose).size() >= 1);
  for (const auto& r : SentTo("AOL Child", msg::kClose)) EXPECT_NE(r.window, forward);
  EXPECT_FALSE(Logged("Timed out"));
}

// Asked to close its windows again four times a second, a client that had stopped answering woke
// to a queue of a few hundred requests, and kept the server busy asking.
TEST_F(MailboxTest, CloseMailWindowsAsksASilentClientNothing) {
  StartWithFlashmail({"Alpha"});
  aol.mailbox.OpenFlashmailItem(0);
  ASSERT_NE(WaitForReadMail(), 0u);
  const std::size_t before = SentTo("AOL Child", msg::kClose).size();
  client->Silence(Seconds(30));
  aol.mailbox.CloseMailWindows(Seconds(20));
  EXPECT_EQ(SentTo("AOL Child", msg::kClose).size(), before);
  EXPECT_TRUE(Logged("last saw: AOL not answering"));
  // Once it answers again, its window is closed as before.
  RunFor(15);
  aol.mailbox.CloseMailWindows();
  EXPECT_EQ(aol.windows.FindOpenMail(), 0u);
}

}  // namespace
}  // namespace torvin::testing
