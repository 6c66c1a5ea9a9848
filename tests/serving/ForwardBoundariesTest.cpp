// A forward meets the world around it: the client signs off just after the send, the power goes,
// the main window closes. Whatever happens, a request's mail reaches its requester at most once,
// the request ends with one line in the log of served requests, and every mail counted was sent.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/settings/SettingsStore.h"
#include "core/util/Text.h"
#include "support/MemoryDurableFiles.h"
#include "support/NumberedSubjects.h"
#include "support/ServerRig.h"

namespace torvin::testing {
namespace {

constexpr const char* kServed = "/cfg/served.csv";

int MailsTo(const ServerRig& rig, const std::string& who, const std::string& subject) {
  int count = 0;
  for (const sim::Mail& mail : rig.Delivered()) {
    for (const std::string& to : mail.to) count += ToLower(to) == who && mail.subject == subject;
  }
  return count;
}

// The lines of the log of served requests that name `who`, without their time.
std::vector<std::string> ServedLinesOf(MemoryDurableFiles& disk, const std::string& who) {
  std::vector<std::string> lines;
  const std::string text = disk.Read(kServed).value_or("");
  std::size_t from = 0;
  while (from < text.size()) {
    const std::size_t end = text.find("\r\n", from);
    const std::string line = text.substr(from, end - from);
    const std::size_t comma = line.find(',');
    if (line.find("," + who + ",") != std::string::npos) lines.push_back(line.substr(comma + 1));
    if (end == std::string::npos) break;
    from = end + 2;
  }
  return lines;
}

struct Serving {
  explicit Serving(MemoryDurableFiles& disk, std::string settings = "[Torvin]\r\nHandle=srv\r\n")
      : rig(std::make_unique<ServerRig>(sim::Options{}, std::move(settings))) {
    rig->runFiles = &disk;
    rig->client->AddFlashmails(NumberedSubjects(10));
    rig->StartServer();
    rig->UseFolderAsCatalogue();
    rig->Click(rig->state().Start);
    EXPECT_TRUE(rig->RunUntil([&] { return rig->state().Req.Enabled(); }, 120));
  }
  std::unique_ptr<ServerRig> rig;
};

// The client signs off a moment after it took the send, before the server has seen the send's
// outcome; it is signed on again (by the server's restart, or by hand). The mail went once: it is
// not sent again, and the request ends once.
TEST(ForwardBoundaries, ASignOffJustAfterTheSendNeverSendsTheMailTwice) {
  for (const double after : {0.0, 0.05, 0.1, 0.25, 0.5, 0.75, 1.0, 2.0}) {
    SCOPED_TRACE("signed off " + std::to_string(after) + " s after the mail reached its requester");
    MemoryDurableFiles disk;
    Serving serving(disk);
    ServerRig& rig = *serving.rig;
    bool reached = false;
    rig.client->log().AddListener([&](const sim::ClientEvent& event) {
      if (event.kind != sim::ClientEvent::Kind::MailDelivered || reached) return;
      reached = true;
      rig.client->At(event.at + Seconds(after), [&] { rig.client->SignOff(); });
      rig.client->At(event.at + Seconds(after + 30), [&] {
        if (!rig.client->signedOn()) rig.client->EnterRoom(ServerRig::kRoom);
      });
    });
    rig.client->Say("bob", "/srv send 5");
    rig.RunFor(600);
    EXPECT_EQ(MailsTo(rig, "bob", "Mail 5"), 1);
    EXPECT_EQ(ServedLinesOf(disk, "bob").size(), 1u);
    EXPECT_TRUE(rig.state().List1.Empty());
    int notices = 0;
    for (const std::string& line : rig.ServerLines()) notices += line.rfind("bob [5]", 0) == 0;
    EXPECT_LE(notices, 1);
  }
}

// The operator closes the main window at any moment of a forward: a mail that reached its
// requester is logged once and counted in the stored total exactly when its line says it went,
// as Exit does; a mail that did not leave is not sent once the settings are written.
TEST(ForwardBoundaries, ClosingTheMainWindowDuringAForwardCountsAndLogsItsMailOnce) {
  for (double at = 0.2; at < 3.5; at += 0.1) {
    SCOPED_TRACE("the main window closed " + std::to_string(at) + " s after the request");
    MemoryDurableFiles disk;
    Serving serving(disk, "[Torvin]\r\nHandle=srv\r\nMails=100\r\n");
    ServerRig& rig = *serving.rig;
    rig.client->Say("bob", "/srv send 5");
    rig.client->At(rig.loop.Now() + Seconds(at), [&] { rig.loop.Post([&] { rig.server->Close(); }); });
    rig.RunFor(300);
    ASSERT_TRUE(rig.loop.Quitting());
    const int mailed = MailsTo(rig, "bob", "Mail 5");
    const std::vector<std::string> lines = ServedLinesOf(disk, "bob");
    EXPECT_LE(mailed, 1);
    EXPECT_EQ(lines.size(), static_cast<std::size_t>(mailed)) << (lines.empty() ? "" : lines[0]);
    const bool sent = !lines.empty() && lines[0].find(",sent,") != std::string::npos;
    EXPECT_EQ(ReadSetting(rig.settings, "Mails"), sent ? "101" : "100") << (lines.empty() ? "" : lines[0]);
  }
}

// With restarts off the line drops while a forward is written but not yet sent; the operator signs
// on again. The client still shows the half-done forward window: the server knows it for its own
// and serves the request, spending none of its tries on the hiccup.
TEST(ForwardBoundaries, AHalfDoneForwardLeftBySignOffIsServedWhenTheClientIsBack) {
  // From the forward window's opening, the moments it is written in, before its send.
  for (const Micros after : {Micros(500), Micros(2000), Micros(3800)}) {
    SCOPED_TRACE("signed off " + std::to_string(after) + " us after the forward window opened");
    MemoryDurableFiles disk;
    Serving serving(disk, "[Torvin]\r\nHandle=srv\r\nAOLRestart=0\r\n");
    ServerRig& rig = *serving.rig;
    bool dropped = false;
    rig.client->log().AddListener([&](const sim::ClientEvent& event) {
      if (event.kind != sim::ClientEvent::Kind::WindowOpened || event.text.rfind("Fwd: ", 0) != 0 || dropped) return;
      dropped = true;
      rig.client->At(event.at + after, [&] { rig.client->SignOff(); });
      rig.client->At(event.at + Seconds(60), [&] { rig.client->EnterRoom(ServerRig::kRoom); });
    });
    rig.client->Say("amy", "/srv send 3");
    rig.RunFor(600);
    ASSERT_TRUE(dropped);
    EXPECT_EQ(MailsTo(rig, "amy", "Mail 3"), 1);
    const std::vector<std::string> lines = ServedLinesOf(disk, "amy");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find(",sent,"), std::string::npos) << lines[0];
    for (const std::string& line : rig.ServerLines())
      EXPECT_EQ(line.find("could not be sent"), std::string::npos) << line;
  }
}

}  // namespace
}  // namespace torvin::testing
