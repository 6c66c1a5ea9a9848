// The Start button clicked as an operator clicks it: quickly, again and again, at awkward moments
// of a start. One click is one action, a stop ends the start it comes in, and two starts never
// work on the client's windows at once.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/ServerRig.h"

namespace torvin::testing {
namespace {

// What the room and the client saw of a run of clicks.
struct Clicked {
  int switches = 0;       // instant-message switches the client sent
  int imWindowsLeft = 0;  // instant-message windows still open at the end
  int offers = 0;         // offers said to their end
  int stops = 0;          // "[Stopped]" said
  bool serving = false;   // the server on at the end, its serving loop running
  bool buttonSaysStop = false;
};

// The server started with a catalogue of ten mails; Start clicked at each of `offsets` seconds
// from then; everything then let settle. A start switches instant messages off within about a
// second of its click, then says its offer from about 1.6 s to 4.3 s after it.
Clicked ClickStartAt(const std::vector<double>& offsets) {
  ServerRig rig;
  for (int i = 0; i < 10; ++i) rig.client->AddFlashmails({"Mail " + std::to_string(i)});
  rig.StartServer();
  rig.UseFolderAsCatalogue();
  rig.RunFor(5);
  const Micros now = rig.loop.Now();
  for (const double offset : offsets) {
    rig.loop.PostAt(now + static_cast<Micros>(offset * kMicrosPerSecond), [&rig] { rig.state().Start.Click(); });
  }
  rig.RunFor(offsets.back() + 90);

  Clicked seen;
  using Kind = sim::ClientEvent::Kind;
  for (const auto& event : rig.client->log().OfKind(Kind::Keyword)) seen.switches += event.text == "aol://9293:$IM_OFF";
  for (const auto& event : rig.client->log().OfKind(Kind::WindowOpened))
    seen.imWindowsLeft += event.text == "Send Instant Message";
  for (const auto& event : rig.client->log().OfKind(Kind::WindowClosed))
    seen.imWindowsLeft -= event.text == "Send Instant Message";
  for (const std::string& line : rig.ServerLines()) {
    seen.offers += line == "\"/srv\" & find x";
    seen.stops += line == "torvin' server \u00B7 [stopped]";
  }
  seen.serving = rig.state().Req.Enabled();
  seen.buttonSaysStop = rig.state().Start.Caption() == "&stop";
  return seen;
}

TEST(StartStop, ClicksInQuickSuccessionRanTwoStartsAtOnce) {
  const struct {
    const char* what;
    std::vector<double> clicks;
    int switches;
    int offers;
    bool serving;
  } cases[] = {
      {"one click", {0}, 1, 1, true},
      {"four clicks in half a second", {0, 0.15, 0.3, 0.45}, 1, 0, false},
      {"three clicks in a third of a second", {0, 0.15, 0.3}, 2, 1, true},
      {"stopped and started again while the offer is said", {0, 2.5, 2.7}, 2, 1, true},
      {"a stop, a start and a stop while the offer is said", {0, 2.5, 2.7, 2.9}, 2, 0, false},
      {"started again while the instant-message switch is on its way", {0, 0.6, 0.9}, 2, 1, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const Clicked seen = ClickStartAt(c.clicks);
    EXPECT_EQ(seen.switches, c.switches);
    EXPECT_EQ(seen.imWindowsLeft, 0);
    EXPECT_EQ(seen.offers, c.offers);
    EXPECT_EQ(seen.stops, static_cast<int>(c.clicks.size() / 2));
    EXPECT_EQ(seen.serving, c.serving);
    EXPECT_EQ(seen.buttonSaysStop, c.serving);
  }
}

}  // namespace
}  // namespace torvin::testing
