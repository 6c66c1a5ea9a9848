#include "aol/AutomationTest.h"
#include "core/util/Text.h"
#include "core/winsys/Messages.h"
#include "core/winsys/WindowOps.h"

namespace torvin::testing {
namespace {

using WholeRoundTest = AutomationTest;

// One round on the client alone: the flashmail opened and read, one item forwarded to a chatter
// and to a name that cannot receive mail, the alert answered and the windows closed.
TEST_F(WholeRoundTest, ForwardToTwoNamesGivesOneDeliveryAndOneAlert) {
  StartClient("vyre");
  client->AddFlashmail("alice", "Alpha", "first body");
  client->AddFlashmail("alice", "Beta", "second body");
  client->AddFlashmail("alice", "Gamma", "third body");
  client->SetUndeliverable("GoneGuy");

  aol.windows.OpenFlashmailWindow();
  ASSERT_TRUE(loop.WaitFor([&] { return aol.mailbox.FlashmailList() != 0; }, Seconds(10)));
  ASSERT_EQ(FolderSubjects(), (std::vector<std::string>{"Alpha", "Beta", "Gamma"}));

  aol.mailbox.OpenFlashmailItem(1);
  ASSERT_TRUE(loop.WaitFor([&] { return aol.windows.FindOpenMail() != 0; }, Seconds(10)));
  const Hwnd read = aol.windows.FindOpenMail();
  ClickIcon(tree, NthChild(tree, read, "_AOL_Icon", 8));
  ASSERT_TRUE(loop.WaitFor([&] { return aol.windows.FindSendWindow() != 0; }, Seconds(10)));
  const Hwnd forward = aol.windows.FindSendWindow();

  const Hwnd to = NthChild(tree, forward, "_AOL_Edit", 1);
  const Hwnd subject = NthChild(tree, forward, "_AOL_Edit", 3);
  EXPECT_EQ(GetText(tree, subject), "Fwd: Beta");
  tree.SendTextMessage(subject, msg::kSetText, 0, CharSubstr(GetText(tree, subject), 5));
  tree.SendTextMessage(to, msg::kSetText, 0, "bob, GoneGuy");
  tree.SendTextMessage(tree.FindChild(forward, 0, "RICHCNTL", std::nullopt), msg::kSetText, 0, "Requested by bob");
  aol.mailbox.KeepSendWindow(forward);
  const Hwnd send = NthChild(tree, forward, "_AOL_Icon", 15);
  loop.PumpEvents();
  for (int i = 0; i < 5; ++i) ClickIcon(tree, send);
  // The alert comes once the mail has been to the host and back.
  EXPECT_TRUE(aol.mailbox.AwaitSendOutcome(forward, Seconds(10)));
  aol.mailbox.DismissAolAlert();
  EXPECT_TRUE(aol.mailbox.TakeAlertAnswered());
  aol.mailbox.CloseMailWindows();
  RunFor(3);

  const auto delivered = Events(Kind::MailDelivered);
  ASSERT_EQ(delivered.size(), 1u);
  EXPECT_EQ(delivered[0].mail.to, std::vector<std::string>{"bob"});
  EXPECT_EQ(delivered[0].mail.subject, "Beta");
  EXPECT_EQ(delivered[0].mail.forwardedIndex, 1);
  const auto alerts = Events(Kind::AlertShown);
  ASSERT_EQ(alerts.size(), 1u);
  EXPECT_NE(alerts[0].text.find("GoneGuy"), std::string::npos);
  EXPECT_EQ(aol.windows.FindOpenMail(), 0u);
  EXPECT_FALSE(Logged("Timed out"));
}

}  // namespace
}  // namespace torvin::testing
