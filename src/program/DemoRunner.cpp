/*
 * Plays the operator of a server that a simulated crowd keeps busy, printing events as they
 * arrive. Run() hooks up the printing, starts the crowd and a repeating timer, then hands control
 * to the event loop, and the rest happens in callbacks. The timer's ticks press the buttons
 * through posted clicks and watch for the end, which quits the loop and lets Run() close the
 * server and print the totals. Loop times are the clock's, which runs `speed` times as fast as the
 * wall clock.
 */
#include "program/DemoRunner.h"

#include <algorithm>
#include <cstdio>

#include "sim/Chatters.h"

namespace torvin {

namespace {

// How often the demo looks at its buttons and at the clock, in the clock's milliseconds.
constexpr int kOperatorMs = 500;
constexpr Micros kRefreshAt = Seconds(2);

// Drops the fraction of a second: 3,725.9 seconds prints as 01:02:05. Hours do not wrap at 24.
std::string ClockText(Micros at) {
  const long long seconds = at / kMicrosPerSecond;
  char text[32];
  std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", seconds / 3600, seconds / 60 % 60, seconds % 60);
  return text;
}

std::string Names(const std::vector<std::string>& names) {
  std::string joined;
  for (const std::string& name : names) joined += (joined.empty() ? "" : ", ") + name;
  return joined;
}

}  // namespace

DemoRunner::DemoRunner(EventLoop& loop, const ProgramSetup& setup, std::ostream& out, Log& log)
    : loop_(loop), out_(out), seed_(setup.seed), dialogs_(loop), program_(loop, dialogs_, log, setup) {
  // Old lists in the folder are the server's own from an earlier run: reuse them.
  dialogs_.unansweredBox = BoxAnswer::Yes;
}

// Flushes each line, so that the output shows up while the loop still runs.
void DemoRunner::Print(Micros at, const std::string& text) {
  out_ << "[" << ClockText(at) << "] " << text << std::endl;
}

void DemoRunner::Follow() {
  program_.state().Status.onChange = [this](const std::string& text) { Print(loop_.Now(), "   " + text); };
  dialogs_.onAnswered = [this](const DialogRecord& record) {
    Print(loop_.Now(), "   [" + record.title + "] " + record.text + " -> " + record.answer);
  };
  // The demonstration only prints what happens; a long one need not keep every event.
  program_.client().log().KeepEntries(false);
  program_.client().log().AddListener([this](const sim::ClientEvent& event) {
    using Kind = sim::ClientEvent::Kind;
    if (event.kind == Kind::RoomLine) {
      // Prefers what was typed; the event's text stands in when that is empty.
      Print(event.at, event.who + ": " + (event.typed.empty() ? event.text : event.typed));
    } else if (event.kind == Kind::MailDelivered) {
      Print(event.at, "   mail to " + Names(event.mail.to) + ": " + event.mail.subject);
    } else if (event.kind == Kind::Fault) {
      Print(event.at, "   ! " + event.who + ": " + event.text);
    } else if (event.kind == Kind::Joined || event.kind == Kind::Left) {
      Print(event.at, "   * " + event.who + (event.kind == Kind::Joined ? " entered the room" : " left the room"));
    }
  });
}

void DemoRunner::Operate() {
  MainState& state = program_.state();
  if (!refreshed_ && loop_.Now() >= kRefreshAt) {
    // Set before the click is handled, so a later tick cannot post a second one.
    refreshed_ = true;
    // Clicks are user-interface events of their own, not part of this timer's tick.
    loop_.Post([&state] { state.Refresher.Click(); });
  } else if (refreshed_ && !started_ && state.Start.Enabled() && !state.Serving()) {
    // Stays set, so the demo does not press start again if serving stops.
    started_ = true;
    loop_.Post([&state] { state.Start.Click(); });
  }
}

void DemoRunner::CheckEnd() {
  // Turns clock time back into wall time: 3,000 seconds at speed 10 are 300, the default length.
  const double wall = static_cast<double>(loop_.Now()) / kMicrosPerSecond / speed;
  if ((interrupted && interrupted()) || wall >= wallSeconds) loop_.Quit();
}

void DemoRunner::Run() {
  Follow();
  sim::AolClient& client = program_.client();
  const double virtualSeconds = wallSeconds * speed;
  sim::CrowdOptions crowd;
  // Keeps the low 32 bits, so seeds that differ only above them seed the crowd alike.
  crowd.seed = static_cast<std::uint32_t>(seed_);
  crowd.handle = client.screenName();
  crowd.poolSize = chatters;
  crowd.start = Seconds(5);
  crowd.until = Seconds(virtualSeconds);
  crowd.meanGap = Seconds(8);
  // The highest index: 319 for 320 mails, and 0 rather than -1 for an empty folder.
  crowd.maxMailNumber = std::max(0, static_cast<int>(client.flashmail().size()) - 1);
  crowd.findTexts = {"sunset", "beach", "midi", "theme", "garden", "poem"};
  sim::Crowd people(client, crowd);
  people.Start();

  out_ << "Torvin' Server demo: " << client.flashmail().size() << " mails, room \"" << program_.room() << "\", "
       << people.pool().size() << " chatters, speed x" << speed << ", up to " << wallSeconds << " s (Ctrl-C ends it)."
       << std::endl;

  TimerHandle operatorTimer = loop_.AddTimer(kOperatorMs, [this] {
    Operate();
    CheckEnd();
  });
  operatorTimer.SetEnabled(true);
  // Comes after Follow(), so that status changes during start-up are printed too.
  program_.server().StartUp();
  loop_.Run();
  operatorTimer.SetEnabled(false);
  program_.server().Close();

  const MainState& state = program_.state();
  out_ << "Demo over at " << ClockText(loop_.Now()) << ": " << state.mailsSent.Text() << " mails forwarded, "
       << state.ListsSent << " lists sent, " << state.mailQueue.Count() << " mail requests pending." << std::endl;
}

}  // namespace torvin
