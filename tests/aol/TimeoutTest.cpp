/*
 * Drives automation operations into steps that a faulty simulated client does not finish, and
 * checks that they give up at their own limit and say what they waited for. Each table row
 * supplies the fault, an optional preparation, the operation and the limit; one parameterised body
 * runs them all on the virtual clock and then reads the status line and the log. The order
 * matters: fault, client start, flashmails, preparation, then the timed run. A last test covers
 * the opposite case, a short folder that must not run into a limit.
 */
#include <functional>

#include "aol/AutomationTest.h"
#include "core/winsys/WindowOps.h"

namespace torvin::testing {
namespace {

using sim::WindowKind;

// Declared ahead because the two types need each other: a case's `prepare` takes the fixture, and
// the fixture names the case as its parameter type.
class TimeoutTest;

// One limit shown by a fault: the client is set up wrong by `fault`, `run` calls the operation,
// which must give up within `limit` (plus `slack` for the steps before its wait) and say so.
struct TimeoutCase {
  // Becomes the end of the test's name, so it must be unique in the table and hold only letters,
  // digits and underscores.
  const char* name;
  // May change both the client's options and the program's limits.
  std::function<void(sim::Options&, Timeouts&)> fault;
  // A nullptr here leaves the function empty, and the test then skips the step.
  std::function<void(TimeoutTest&)> prepare;  // after the client is in its room
  std::function<void(Automation&)> run;
  // Read after `fault` has run, so a row that shortens a limit is held to the shortened one.
  std::function<Micros(const Timeouts&)> limit;
  // The exact wording expected in both the status line and the log line.
  const char* what;
  // Stands last so that rows can leave it out. AutomaticAolRun, with a limit of 60 s and a slack
  // of 15 s, must end between 60 and 75 s.
  Micros slack = Seconds(10);
};

// The table's lambdas stand outside the class, so the members they use are made public here.
// WithParamInterface adds only the parameter, as AutomationTest already brings the ::testing::Test
// base.
class TimeoutTest : public AutomationTest, public ::testing::WithParamInterface<TimeoutCase> {
 public:
  using AutomationTest::aol;
  using AutomationTest::client;
  using AutomationTest::state;
  using AutomationTest::tree;
};

void Never(sim::Options& o, WindowKind kind) { o.faults.windowNever.insert(kind); }
// The number keeps the subjects apart: 0 gives "m0", 1 gives "m1".
sim::Mail SentMail(int i) {
  sim::Mail mail;
  mail.from = "TorvinSrv";
  mail.to = {"bob"};
  mail.subject = "m" + std::to_string(i);
  return mail;
}

TEST_P(TimeoutTest, GivesUpWithinItsLimitAndSaysSo) {
  const TimeoutCase& c = GetParam();
  // Has to come before StartClient(), which hands `options` to the client's constructor.
  c.fault(options, timeouts);
  StartClient("vyre");
  client->AddFlashmails({"Alpha", "Beta", "Gamma"});
  if (c.prepare) c.prepare(*this);

  // Taken after the set-up, so launching the client and `prepare` do not count towards the limit.
  const Micros start = loop.Now();
  c.run(aol);
  const Micros took = loop.Now() - start;
  const Micros limit = c.limit(timeouts);

  // The lower bound catches an operation that returns early without having waited its limit out.
  EXPECT_GE(took, limit);
  EXPECT_LE(took, limit + c.slack);
  // Compares the caption as it stands at the end, so an operation that writes another status after
  // its timeout fails here.
  EXPECT_EQ(state.Status.Caption(), std::string("Status: Timed Out Waiting For ") + c.what);
  // Matches only up to "last saw: ", leaving open what the wait reports as last seen.
  EXPECT_TRUE(Logged(std::string("Timed out waiting for ") + c.what + "; last saw: "))
      << ::testing::PrintToString(log.lines);
}

const TimeoutCase kCases[] = {
    {"PopupMenu", [](auto& o, auto&) { o.faults.menuNever.insert(3); }, nullptr,
     [](Automation& a) { a.windows.OpenFlashmailWindow(); }, [](const Timeouts& t) { return t.popupMenu; },
     "Pop-Up Menu"},
    {"WriteMailWindow", [](auto& o, auto&) { Never(o, WindowKind::WriteMail); }, nullptr,
     [](Automation& a) { a.mailbox.WriteMail("bob", "s", "b"); }, [](const Timeouts& t) { return t.windowOpen; },
     "Write Mail"},
    {"ListMailNeverTaken",
     [](auto& o, auto& t) {
       // No window is withheld in this row: with closeAfterSent off, the wait for the mail to be
       // taken is expected to run its full 20 s.
       o.mailPreferences.closeAfterSent = false;
       t.mailTaken = Seconds(20);
     },
     nullptr, [](Automation& a) { a.mailbox.WriteListMail("TorvinSrv", "Torvin List 1", "1. Alpha"); },
     [](const Timeouts& t) { return t.mailTaken; }, "Write Mail To Be Taken"},
    {"KeptSendWindowNeverCloses", [](auto&, auto&) {},
     [](TimeoutTest& t) {
       // Made straight in the tree, not by the simulated client, and expected to outlast the
       // attempts to close it. The "Send Now" label is what marks a send window.
       const Hwnd stuck = t.tree.Create(t.aol.windows.Mdi(), "AOL Child", "Fwd: Alpha");
       t.tree.Create(stuck, "_AOL_Static", "Send Now");
       t.aol.mailbox.KeepSendWindow(stuck);
     },
     [](Automation& a) { a.mailbox.CloseMailWindows(); }, [](const Timeouts& t) { return t.closeMailWindows; },
     "Mail Windows To Close"},
    {"AlertThatStays", [](auto&, auto&) {},
     [](TimeoutTest& t) {
       // A top-level dialog the simulated client did not put up, so its OK button is expected not
       // to make it go away.
       const Hwnd alert = t.tree.Create(0, "#32770", "America Online");
       t.tree.Create(alert, "Button", "OK");
     },
     [](Automation& a) { a.mailbox.DismissAolAlert(); }, [](const Timeouts& t) { return t.alert; }, "Alerts To Close"},
    {"InstantMessageWindow", [](auto& o, auto&) { Never(o, WindowKind::InstantMessage); }, nullptr,
     [](Automation& a) { a.session.ImsOff(); }, [](const Timeouts& t) { return t.instantMessage; },
     "Send Instant Message"},
    {"PreferencesWindow", [](auto& o, auto&) { Never(o, WindowKind::Preferences); }, nullptr,
     [](Automation& a) { a.session.SetAolPreferences(); }, [](const Timeouts& t) { return t.windowOpen; },
     "Preferences"},
    {"PreferencesPage", [](auto& o, auto&) { Never(o, WindowKind::PreferencesPage); }, nullptr,
     [](Automation& a) { a.session.SetAolPreferences(); }, [](const Timeouts& t) { return t.windowOpen; },
     "Mail Preferences"},
    {"AutomaticAolWindow", [](auto& o, auto&) { Never(o, WindowKind::AutomaticAol); }, nullptr,
     [](Automation& a) { a.session.RunAutomaticAol(); }, [](const Timeouts& t) { return t.windowOpen; },
     "Automatic AOL"},
    {"AutomaticAolRun",
     [](auto& o, auto& t) {
       // The run would take 200 s against a limit of 60 s, so the wait ends while the run is still
       // under way.
       o.latencies.automaticAol = Seconds(200);
       t.automaticAol = Seconds(60);
     },
     nullptr, [](Automation& a) { a.session.RunAutomaticAol(); }, [](const Timeouts& t) { return t.automaticAol; },
     "Automatic AOL", Seconds(15)},
    {"SignOnWindow", [](auto& o, auto&) { Never(o, WindowKind::SignOn); }, nullptr,
     [](Automation& a) { a.session.RestartAol("vyre"); }, [](const Timeouts& t) { return t.signOnWindow; },
     "Sign On Window", Seconds(15)},
    {"SigningOn",
     [](auto& o, auto& t) {
       // The same margin as for Automatic AOL: signing on takes 200 s, the limit is 60 s.
       o.latencies.signOn = Seconds(200);
       t.signOn = Seconds(60);
     },
     nullptr, [](Automation& a) { a.session.RestartAol("vyre"); }, [](const Timeouts& t) { return t.signOn; },
     "Signing On", Seconds(15)},
    {"ChatRoom", [](auto& o, auto&) { Never(o, WindowKind::ChatRoom); }, nullptr,
     [](Automation& a) { a.session.RestartAol("vyre"); }, [](const Timeouts& t) { return t.enterRoom; }, "Chat Room",
     Seconds(120)},
    {"MailWaitingWindow", [](auto& o, auto&) { Never(o, WindowKind::MailWaiting); }, nullptr,
     [](Automation& a) { a.mailbox.ClearMailWaiting(); }, [](const Timeouts& t) { return t.windowOpen; },
     "Mail Waiting To Be Sent"},
    {"OnlineMailbox", [](auto& o, auto&) { Never(o, WindowKind::OnlineMailbox); }, nullptr,
     [](Automation& a) { a.mailbox.DeleteSentMail(); }, [](const Timeouts& t) { return t.windowOpen; },
     "Online Mailbox"},
    {"SentListKeepsGrowing",
     [](auto& o, auto& t) {
       // One entry every 100 ms makes 1000 mails take about 100 s to list, five times the 20 s
       // limit, so the list is still growing when the wait gives up.
       o.latencies.onlineListChunk = 1;
       o.latencies.onlineListStep = Millis(100);
       t.listComplete = Seconds(20);
     },
     [](TimeoutTest& t) {
       for (int i = 0; i < 1000; ++i) t.client->AddSentMail(SentMail(i));
     },
     [](Automation& a) { a.mailbox.DeleteSentMail(); }, [](const Timeouts& t) { return t.listComplete; },
     "Sent Mail List"},
    {"SentListNeverEmpties", [](auto&, auto& t) { t.deleteAll = Seconds(1); },
     [](TimeoutTest& t) {
       // Enough mails to outlast a deletion limit of 1 s. The wider slack lets the operation end
       // as late as 31 s, as the steps before the deletion take time too.
       for (int i = 0; i < 2000; ++i) t.client->AddSentMail(SentMail(i));
     },
     [](Automation& a) { a.mailbox.DeleteSentMail(); }, [](const Timeouts& t) { return t.deleteAll; },
     "Sent Mail To Be Deleted", Seconds(30)},
    {"FlashmailWindow", [](auto& o, auto&) { Never(o, WindowKind::Flashmail); }, nullptr,
     [](Automation& a) { a.mailbox.ShrinkMailWindows(); }, [](const Timeouts& t) { return t.windowOpen; },
     "Flashmail Window"},
    {"ReadMailWindow", [](auto& o, auto&) { Never(o, WindowKind::ReadMail); }, nullptr,
     [](Automation& a) { a.mailbox.ShrinkMailWindows(); }, [](const Timeouts& t) { return t.windowOpen; },
     "Read Mail Window"},
    {"ForwardWindow", [](auto& o, auto&) { Never(o, WindowKind::Forward); }, nullptr,
     [](Automation& a) { a.mailbox.ShrinkMailWindows(); }, [](const Timeouts& t) { return t.forwardWindow; },
     "Forward Window", Seconds(15)},
};

// Without the name function the cases would be numbered; with it a failure reads as
// Faults/TimeoutTest.GivesUpWithinItsLimitAndSaysSo/PopupMenu.
INSTANTIATE_TEST_SUITE_P(Faults, TimeoutTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The flashmail needs a third item for the read-mail window that is shrunk.
using ShrinkTest = AutomationTest;
// With fewer than three mails the last one is opened; waiting for a third held a refresh up.
TEST_F(ShrinkTest, TwoFlashmailsShrinkWithTheLastMailAndNothingWaitsOut) {
  StartClient("vyre");
  client->AddFlashmails({"Alpha", "Beta"});
  const Micros start = loop.Now();
  aol.mailbox.ShrinkMailWindows();
  // The entire operation must take less than a single windowOpen limit, so no wait of that length
  // can have run out inside it. The status check below also catches a shorter limit that did.
  EXPECT_LT(loop.Now() - start, timeouts.windowOpen);
  EXPECT_EQ(state.Status.Caption().find("Timed Out"), std::string::npos) << state.Status.Caption();
}

}  // namespace
}  // namespace torvin::testing
