/*
 * Checks the clearing of the waiting and sent mail lists and the shrinking of the mail windows.
 * Each test fills the simulated client's lists, makes one aol.mailbox call, and then looks at the
 * client's own lists, the recorded messages and the windows left open. Most checks on closed
 * windows come after a RunFor, which gives the client time to act on its messages. Tests that
 * count presses clear the records after StartClient, so that its messages are not counted.
 */
#include "aol/AutomationTest.h"
#include "core/winsys/Messages.h"
#include "core/winsys/WindowOps.h"

namespace torvin::testing {
namespace {

class MailHousekeepingTest : public AutomationTest {
 protected:
  static sim::Mail Sent(const std::string& subject) {
    sim::Mail mail;
    mail.date = "10/09/99";
    mail.from = "TorvinSrv";
    mail.to = {"bob"};
    mail.subject = subject;
    return mail;
  }
  // Icons pressed with ClickIcon (sent, not posted: the toolbar's drop-down click is posted).
  std::size_t IconPresses() const {
    const auto downs = SentTo("_AOL_Icon", msg::kLButtonDown);
    return static_cast<std::size_t>(std::count_if(downs.begin(), downs.end(), [](const auto& r) { return !r.posted; }));
  }
};

TEST_F(MailHousekeepingTest, ClearMailWaitingEmptiesTheList) {
  StartClient();
  for (const char* s : {"a", "b", "c"}) client->AddMailWaiting(Sent(s));
  aol.mailbox.ClearMailWaiting();
  EXPECT_TRUE(client->mailWaiting().empty());
  RunFor(2);
  EXPECT_EQ(aol.windows.MdiChild("Mail Waiting to be Sent"), 0u);
}

TEST_F(MailHousekeepingTest, ClearMailWaitingPressesDeleteOnceOnAnEmptyList) {
  StartClient();
  tree.ClearRecords();
  aol.mailbox.ClearMailWaiting();
  // An empty list still gets one press of the icon, unlike the sent list below, which gets none.
  EXPECT_EQ(IconPresses(), 1u);
}

TEST_F(MailHousekeepingTest, DeleteSentMailEmptiesTheSentList) {
  StartClient();
  for (int i = 0; i < 250; ++i) client->AddSentMail(Sent("m" + std::to_string(i)));
  aol.mailbox.DeleteSentMail();
  EXPECT_TRUE(client->sentMail().empty());
  RunFor(2);
  EXPECT_EQ(aol.windows.FindMailboxTabs(), 0u);
}

TEST_F(MailHousekeepingTest, DeleteSentMailWithNothingSentOnlyClosesTheMailbox) {
  StartClient();
  tree.ClearRecords();
  const Micros before = loop.Now();
  aol.mailbox.DeleteSentMail();
  EXPECT_EQ(IconPresses(), 0u);
  // Time passes even with nothing to delete: the call takes at least 1.5 seconds before it can
  // treat the list as empty.
  EXPECT_GE(loop.Now() - before, Seconds(1.5));
  RunFor(2);
  EXPECT_EQ(aol.windows.FindMailboxTabs(), 0u);
}

TEST_F(MailHousekeepingTest, GrowingSentListIsLeftAloneUntilItSettles) {
  // Ten items every 500 ms make 100 mails arrive in ten steps, which is the five seconds counted
  // on below. Both options must be set before StartClient.
  options.latencies.onlineListChunk = 10;
  options.latencies.onlineListStep = Millis(500);
  StartClient();
  for (int i = 0; i < 100; ++i) client->AddSentMail(Sent("m" + std::to_string(i)));
  std::optional<Micros> firstDelete;
  client->log().AddListener([&](const sim::ClientEvent& e) {
    // Only the first deletion is kept, since later ones tell nothing about how long the list was
    // left alone.
    if (e.kind == Kind::ItemDeleted && !firstDelete) firstDelete = e.at;
  });
  const Micros start = loop.Now();
  aol.mailbox.DeleteSentMail();
  // The list takes five seconds to fill; then two counts two seconds apart must agree.
  ASSERT_TRUE(firstDelete.has_value());
  // Five seconds of filling and two of agreement make seven; a deletion before that would have
  // worked on a list still growing.
  EXPECT_GE(*firstDelete - start, Seconds(7));
  EXPECT_TRUE(client->sentMail().empty());
}

TEST_F(MailHousekeepingTest, ShrinkMailWindowsShrinksEachKindAndKeepsNothingOpen) {
  StartClient();
  client->AddFlashmails({"Alpha", "Beta", "Gamma"});
  aol.mailbox.ShrinkMailWindows();
  RunFor(3);
  EXPECT_EQ(aol.windows.FindOpenMail(), 0u);
  EXPECT_EQ(aol.windows.FindSendWindow(), 0u);
  EXPECT_EQ(aol.windows.MdiChild("Write Mail"), 0u);
  // The flashmail window is the one that must survive, minimized, while the read, send and Write
  // Mail windows are gone.
  EXPECT_NE(aol.mailbox.FlashmailWindow(), 0u);
  EXPECT_TRUE(tree.Minimized(aol.mailbox.FlashmailWindow()));
  EXPECT_EQ(SentTo("AOL Frame25", msg::kCommand).size(), 3u);
  EXPECT_TRUE(Events(Kind::MailDelivered).empty());
  EXPECT_FALSE(Logged("Timed out"));
}

}  // namespace
}  // namespace torvin::testing
