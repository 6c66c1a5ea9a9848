#include <algorithm>

#include "sim/SimulatedClientTest.h"

namespace torvin::sim {
namespace {

class MailTest : public SimulatedClientTest {
 protected:
  Hwnd OpenFlashmailList() {
    if (!Child("Incoming/Saved Mail")) {
      EXPECT_TRUE(DropDown(3, kFlashmailKeys));
    }
    return FindChildByClass(tree, Await(ChildLook("Incoming/Saved Mail")), "_AOL_Tree");
  }
  Hwnd OpenItem(int index) {
    const Hwnd list = OpenFlashmailList();
    tree.SendMessage(list, msg::kSetCurSel, index, 0);
    PostKey(tree, list, vk::kEnter);
    return Await([this] { return OpenMail(); });
  }
  Hwnd OpenWriteMail() {
    PostClick(tree, ToolbarIcon(2));
    return Await(ChildLook("Write Mail"));
  }
  // Fills a compose window's fields and clicks its send icon five times, as the automation does.
  void FillAndSend(Hwnd window, const std::string& to, const std::string& subject, const std::string& body,
                   int sendIcon) {
    SetText(NthChild(tree, window, "_AOL_Edit", 1), to);
    SetText(NthChild(tree, window, "_AOL_Edit", 3), subject);
    SetText(FindChildByClass(tree, window, "RICHCNTL"), body);
    const Hwnd send = NthChild(tree, window, "_AOL_Icon", sendIcon);
    for (int i = 0; i < 5; ++i) ClickIcon(tree, send);
  }
  bool Gone(Hwnd window) {
    return AwaitTrue([&] { return !tree.Exists(window); }, Seconds(10));
  }
};

TEST_F(MailTest, ARoundForwardsOneMailToTwoNamesOfWhichOneCannotReceiveIt) {
  options.faults.undeliverable = {"Gone Guy"};
  StartClient();
  client->AddFlashmails({"Alpha", "Beta", "Gamma"});

  const Hwnd list = OpenFlashmailList();
  ASSERT_EQ(Count(list), 3);
  EXPECT_EQ(ItemText(list, 1), "10/09/99\tFlashSender\tBeta");

  const Hwnd read = OpenItem(1);
  ASSERT_NE(read, 0u);
  EXPECT_EQ(GetCaption(tree, read), "Beta");
  EXPECT_EQ(SendWindow(), 0u);
  ClickIcon(tree, NthChild(tree, read, "_AOL_Icon", 8));
  const Hwnd forward = Await([this] { return SendWindow(); });
  ASSERT_NE(forward, 0u);
  EXPECT_EQ(OpenMail(), read) << "the forward window is not a read window";
  EXPECT_EQ(GetText(tree, NthChild(tree, forward, "_AOL_Edit", 3)), "Fwd: Beta");

  // Icon 14 shows a pop-up that Escape on the frame takes away. The pop-up runs until it closes,
  // so the clicks are posted.
  for (int i = 0; i < 5; ++i) PostClick(tree, NthChild(tree, forward, "_AOL_Icon", 14));
  loop.PumpEvents();
  ASSERT_NE(VisibleMenu(), 0u);
  EXPECT_EQ(tree.ChildrenOf(0).size(), 2u) << "one pop-up, however often pressed";
  PostKey(tree, Frame(), vk::kEscape);
  loop.PumpEvents();
  loop.PumpEvents();
  EXPECT_EQ(VisibleMenu(), 0u);

  FillAndSend(forward, "bob, gone guy", "Beta", "the body", 15);
  // The alert comes once the mail has been to the host and back, never inside the clicks.
  EXPECT_EQ(DialogButton("America Online", "OK"), 0u);
  const Hwnd ok = Await([this] { return DialogButton("America Online", "OK"); }, Seconds(5));
  ASSERT_NE(ok, 0u);
  PressSpace(tree, ok);
  EXPECT_TRUE(Gone(forward));

  const auto delivered = Events(ClientEvent::Kind::MailDelivered);
  ASSERT_EQ(delivered.size(), 1u);
  EXPECT_EQ(delivered[0].mail.to, std::vector<std::string>{"bob"});
  EXPECT_EQ(delivered[0].mail.subject, "Beta");
  EXPECT_EQ(delivered[0].mail.body, "the body");
  EXPECT_EQ(delivered[0].mail.forwardedIndex, 1);
  EXPECT_EQ(delivered[0].mail.forwardedFrom, "10/09/99\tFlashSender\tBeta");
  const auto alerts = Events(ClientEvent::Kind::AlertShown);
  ASSERT_EQ(alerts.size(), 1u);
  EXPECT_NE(alerts[0].text.find("gone guy"), std::string::npos);
  EXPECT_EQ(client->sentMail().size(), 1u);
  EXPECT_EQ(Dialog("AOL Mail"), 0u);
}

// One recipient line and what should follow it. An empty `reached` goes with `question`, and
// `question` needs `alert`, because the test looks for the question only after answering the
// alert.
struct SendCase {
  const char* to;
  std::vector<std::string> reached;
  bool alert;
  bool question;  // nobody reached: the "AOL Mail" question follows the alert
};

// GoogleTest finds this by argument-dependent lookup; without it a failing case would be printed
// as raw bytes.
void PrintTo(const SendCase& c, std::ostream* out) { *out << '"' << c.to << '"'; }

class SendOutcome : public MailTest, public ::testing::WithParamInterface<SendCase> {};

TEST_P(SendOutcome, WriteMailDeliversToThoseWhoCanReceiveIt) {
  const SendCase& c = GetParam();
  StartClient();
  client->SetUndeliverable("deadguy");
  const Hwnd write = OpenWriteMail();
  ASSERT_NE(write, 0u);
  EXPECT_EQ(SendWindow(), 0u) << "Write Mail is never a send window";
  FillAndSend(write, c.to, "subject", "body", 16);
  if (c.alert) {
    PressSpace(tree, Await([this] { return DialogButton("America Online", "OK"); }, Seconds(5)));
    if (c.question) {
      const Hwnd no = Await([this] { return DialogButton("AOL Mail", "&No"); }, Seconds(2));
      ASSERT_NE(no, 0u);
      PressSpace(tree, no);
    }
  }
  EXPECT_TRUE(Gone(write));
  EXPECT_EQ(Dialog("America Online"), 0u);
  const auto delivered = Events(ClientEvent::Kind::MailDelivered);
  ASSERT_EQ(delivered.size(), c.reached.empty() ? 0u : 1u);
  if (!c.reached.empty()) {
    EXPECT_EQ(delivered[0].mail.to, c.reached);
  }
  const auto shown = Events(ClientEvent::Kind::AlertShown);
  EXPECT_EQ(std::count_if(shown.begin(), shown.end(), [](const ClientEvent& e) { return e.who == "America Online"; }),
            c.alert ? 1 : 0);
  EXPECT_EQ(std::count_if(shown.begin(), shown.end(), [](const ClientEvent& e) { return e.who == "AOL Mail"; }),
            c.question ? 1 : 0);
  EXPECT_EQ(client->sentMail().size(), c.reached.empty() ? 0u : 1u);
  EXPECT_TRUE(client->mailWaiting().empty());
}

INSTANTIATE_TEST_SUITE_P(Sim, SendOutcome,
                         ::testing::Values(SendCase{"bob", {"bob"}, false, false},
                                           SendCase{"bob,carol", {"bob", "carol"}, false, false},
                                           SendCase{"bob, DeadGuy", {"bob"}, true, false},
                                           SendCase{"dead guy", {}, true, true}, SendCase{"x", {}, true, true}));

TEST_F(MailTest, ClosingAnUnsentForwardAsksAndNoDropsIt) {
  StartClient();
  client->AddFlashmails({"Alpha", "Beta", "Gamma"});
  ClickIcon(tree, NthChild(tree, OpenItem(2), "_AOL_Icon", 8));
  const Hwnd forward = Await([this] { return SendWindow(); });
  CloseWindow(tree, forward);
  const Hwnd no = Await([this] { return DialogButton("AOL Mail", "&No"); }, Seconds(2));
  ASSERT_NE(no, 0u);
  EXPECT_TRUE(tree.Exists(forward));
  PressSpace(tree, no);
  EXPECT_TRUE(Gone(forward));
  EXPECT_TRUE(client->mailWaiting().empty());

  // An empty Write Mail closes without asking.
  const Hwnd write = OpenWriteMail();
  CloseWindow(tree, write);
  EXPECT_TRUE(Gone(write));
  EXPECT_EQ(Dialog("AOL Mail"), 0u);
}

TEST_F(MailTest, MailToItselfWaitsOnlineUntilAutomaticAolFilesItAtTheTop) {
  StartClient();
  client->AddFlashmails({"Alpha", "Beta"});
  FillAndSend(OpenWriteMail(), client->screenName(), "torvin' server \u00b7 vyre| list # 1", "0. Alpha\r", 16);
  ASSERT_TRUE(AwaitTrue([this] { return Child("Write Mail") == 0; }));
  EXPECT_EQ(client->onlineNewMail().size(), 1u);
  EXPECT_EQ(client->flashmail().size(), 2u);

  ASSERT_TRUE(DropDown(3, Downs(13)));
  const Hwnd modal = Await([this] { return tree.FindWindow("_AOL_Modal", std::nullopt); });
  const Hwnd start = Await([&] { return FindChildByClass(tree, modal, "_AOL_Icon"); });
  PostClick(tree, start);
  const Hwnd view = FindChildByClass(tree, Await(ChildLook("Status")), "_AOL_View");
  EXPECT_EQ(GetText(tree, view).find("AOL session"), std::string::npos) << "not before the run has finished";
  ASSERT_TRUE(AwaitTrue([&] { return GetText(tree, view).find("AOL session") != std::string::npos; }, Seconds(60)));

  const Hwnd list = OpenFlashmailList();
  ASSERT_EQ(Count(list), 3);
  EXPECT_EQ(ItemText(list, 0), "10/09/99\tTorvinSrv\ttorvin' server \u00b7 vyre| list # 1");
  EXPECT_EQ(ItemText(list, 1), "10/09/99\tFlashSender\tAlpha");
  EXPECT_TRUE(client->onlineNewMail().empty());
}

TEST_F(MailTest, DeleteIconsEmptyTheirLists) {
  StartClient();
  client->AddFlashmails({"Alpha", "Beta", "Gamma"});
  for (int i = 0; i < 3; ++i) {
    Mail mail;
    mail.to = {"bob"};
    mail.subject = "sent " + std::to_string(i);
    client->AddSentMail(mail);
    client->AddMailWaiting(mail);
  }

  // Incoming/Saved Mail: the fourth icon asks, "&Yes" removes the selected item.
  const Hwnd list = OpenFlashmailList();
  tree.SendMessage(list, msg::kSetCurSel, 1, 0);
  PostClick(tree, NthChild(tree, Child("Incoming/Saved Mail"), "_AOL_Icon", 4));
  loop.PumpEvents();
  loop.PumpEvents();
  PostClick(tree, DialogButton("America Online", "&Yes"));
  ASSERT_TRUE(AwaitTrue([&] { return Count(list) == 2; }, Seconds(2)));
  EXPECT_EQ(ItemText(list, 1), "10/09/99\tFlashSender\tGamma");

  // The online mailbox's sent mail, delete icon 7, once the list has filled.
  ASSERT_TRUE(DropDown(3, Downs(5)));
  const Hwnd mailbox = Await([this] { return FindFirst([this](Hwnd w) { return Has(w, "_AOL_TabControl") != 0; }); });
  const Hwnd sent = FindChildByClass(
      tree, NthChild(tree, FindChildByClass(tree, mailbox, "_AOL_TabControl"), "_AOL_TabPage", 3), "_AOL_Tree");
  ASSERT_TRUE(AwaitTrue([&] { return Count(sent) == 3; }, Seconds(10)));
  EXPECT_EQ(ItemText(sent, 0), "10/09/99\tbob\tsent 2");
  for (int i = 0; i < 4; ++i) ClickIcon(tree, NthChild(tree, mailbox, "_AOL_Icon", 7));
  EXPECT_EQ(Count(sent), 0);
  EXPECT_TRUE(client->sentMail().empty());

  // Mail Waiting to be Sent, delete icon 2, pressed once more on the empty list.
  ASSERT_TRUE(DropDown(3, Downs(15)));
  const Hwnd waiting = Await(ChildLook("Mail Waiting to be Sent"));
  const Hwnd waitingList = FindChildByClass(tree, waiting, "_AOL_Tree");
  EXPECT_EQ(Count(waitingList), 3);
  for (int i = 0; i < 4; ++i) ClickIcon(tree, NthChild(tree, waiting, "_AOL_Icon", 2));
  EXPECT_EQ(Count(waitingList), 0);
  EXPECT_TRUE(client->mailWaiting().empty());
}

TEST_F(MailTest, TheOperatorChangesTheFolderAndItsOpenListFollows) {
  StartClient();
  client->AddFlashmails({"Alpha", "Beta", "Gamma"});
  const Hwnd list = OpenFlashmailList();
  Mail arrived;
  arrived.from = "NewSender";
  arrived.subject = "Delta";
  ASSERT_TRUE(client->FileFlashmail(arrived));
  // A mail the client fetches is filed at the top; the list on show follows at once.
  ASSERT_EQ(Count(list), 4);
  EXPECT_EQ(ItemText(list, 0), "10/09/99\tNewSender\tDelta");
  EXPECT_EQ(ItemText(list, 1), "10/09/99\tFlashSender\tAlpha");

  ASSERT_TRUE(client->DeleteFlashmail(2));
  EXPECT_FALSE(client->DeleteFlashmail(3)) << "there is no fourth mail left";
  ASSERT_EQ(Count(list), 3);
  EXPECT_EQ(ItemText(list, 2), "10/09/99\tFlashSender\tGamma");

  client->CloseFlashmailWindow();
  EXPECT_EQ(Child("Incoming/Saved Mail"), 0u);
  client->CloseFlashmailWindow();  // closed already: nothing happens
  // Opened again, the folder shows what it holds now.
  EXPECT_EQ(Count(OpenFlashmailList()), 3);
}

TEST_F(MailTest, TheFlashmailFolderHolds32767Mails) {
  StartClient();
  client->AddFlashmails(std::vector<std::string>(32767, "subject"));
  EXPECT_FALSE(client->AddFlashmail("late", "one too many"));
  EXPECT_EQ(Count(OpenFlashmailList()), 32767);
}

}  // namespace
}  // namespace torvin::sim
