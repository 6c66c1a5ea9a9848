// Seeded days of serving on a client that misbehaves: random sign-offs (also while the catalogue
// is being built), late and missing windows, menus that never show, recipients who cannot receive
// mail and client crashes. After each day: no request was lost, no wait ran past its bound,
// nothing was said or mailed twice, every mail forwarded was the one asked for, every "sent!" was
// backed by a mail delivered, and the client saw nothing the real one would have punished.
//
// TORVIN_SOAK_DAYS (default 3), TORVIN_SOAK_HOURS (default 1) and TORVIN_SOAK_SEED (default 1)
// shape the run; scripts/soak.sh runs a long one.

#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "serving/ServerRig.h"
#include "sim/ClientOptions.h"
#include "support/ServingInvariants.h"
#include "support/TextListItems.h"
#include "util/Text.h"

namespace torvin::serving_test {
namespace {

constexpr int kMails = 10;
constexpr int kChatters = 6;
// The longest any one status may stand: every wait the server makes is bounded, the longest
// (an Automatic AOL run) by 15 minutes; a restart chains a few.
constexpr Micros kLongestStatus = Seconds(40 * 60);

long EnvNumber(const char* name, long fallback) {
  const char* text = std::getenv(name);
  return text && *text ? std::strtol(text, nullptr, 10) : fallback;
}

struct Request {
  Micros at = 0;
  std::string who;
  int number = 0;
};

std::string Subject(int number) { return "Mail " + std::to_string(number); }

// One seeded day: what the chatters ask and when, and which faults the client has when.
class SoakDay {
 public:
  SoakDay(std::uint32_t seed, Micros length) : random_(seed), length_(length), seed_(seed) {}

  sim::Options ClientOptions() {
    sim::Options options;
    options.seed = seed_;
    options.faults.undeliverable = {Chatter(Uniform(0, kChatters - 1))};
    if (Chance(50)) options.faults.signOffAt = Between(Seconds(600), length_);
    if (Chance(20)) options.faults.closeAt = Between(Seconds(600), length_);
    for (sim::WindowKind kind : {sim::WindowKind::ReadMail, sim::WindowKind::Forward, sim::WindowKind::Flashmail}) {
      if (Chance(40)) options.faults.windowLate[kind] = Between(Seconds(1), Seconds(20));
    }
    return options;
  }

  // Faults that come and go during the day: a window kind that never opens for a stretch, a
  // toolbar menu that never shows for a stretch.
  void ScheduleStretches(sim::AolClient& client) {
    const sim::WindowKind kinds[] = {sim::WindowKind::ReadMail, sim::WindowKind::Forward, sim::WindowKind::WriteMail,
                                     sim::WindowKind::MailWaiting, sim::WindowKind::OnlineMailbox};
    for (int i = Uniform(0, 2); i > 0; --i) {
      const sim::WindowKind kind = kinds[Uniform(0, 4)];
      const Micros from = Between(Seconds(300), length_);
      const Micros to = from + Between(Seconds(30), Seconds(600));
      client.At(from, [&client, kind] { client.options().faults.windowNever.insert(kind); });
      client.At(to, [&client, kind] { client.options().faults.windowNever.erase(kind); });
    }
    if (Chance(30)) {
      const int icon = Uniform(2, 3);
      const Micros from = Between(Seconds(300), length_);
      client.At(from, [&client, icon] { client.options().faults.menuNever.insert(icon); });
      client.At(from + Seconds(300), [&client, icon] { client.options().faults.menuNever.erase(icon); });
    }
  }

  // Each chatter asks for a mail at most once a day, so that a second mail is always a fault.
  std::vector<Request> Requests() {
    std::vector<Request> requests;
    std::set<std::pair<int, int>> asked;
    const int count = Uniform(6, 16);
    for (int i = 0; i < count; ++i) {
      const int who = Uniform(0, kChatters - 1);
      const int number = Uniform(0, kMails - 1);
      if (!asked.insert({who, number}).second) continue;
      requests.push_back({Between(Seconds(120), length_), Chatter(who), number});
    }
    return requests;
  }

  static std::string Chatter(int i) { return "Chatter" + std::string(1, static_cast<char>('A' + i)); }

  // Whether the day begins with the operator's refresh (else the folder is taken as it stands),
  // and when, from the refresh's click, the client signs off in the middle of it, if it does.
  bool Refreshes() { return Chance(50); }
  std::optional<Micros> SignOffDuringRefresh() {
    if (!Chance(60)) return std::nullopt;
    return Between(Seconds(1), Seconds(90));
  }

 private:
  int Uniform(int low, int high) { return low + static_cast<int>(random_() % static_cast<std::uint64_t>(high - low + 1)); }
  bool Chance(int percent) { return Uniform(1, 100) <= percent; }
  Micros Between(Micros low, Micros high) {
    return high <= low ? low : low + static_cast<Micros>(random_() % static_cast<std::uint64_t>(high - low));
  }

  std::mt19937_64 random_;
  Micros length_;
  std::uint32_t seed_;
};

struct DayCount {
  int heard = 0;   // requests the room showed
  int served = 0;  // of them, mailed
};

// Runs one day and checks it; every failure names the day's seed.
void RunDay(std::uint32_t seed, Micros length, DayCount& count) {
  SCOPED_TRACE("soak day seed " + std::to_string(seed));
  SoakDay day(seed, length);
  ServerRig rig(day.ClientOptions());
  std::vector<std::string> subjects;
  for (int i = 0; i < kMails; ++i) subjects.push_back(Subject(i));
  rig.client->AddFlashmails(subjects);
  rig.StartServer(seed);
  if (day.Refreshes()) {
    // A line that drops while the lists are written or fetched; the operator signs on again and
    // refreshes until the catalogue matches the folder.
    if (const std::optional<Micros> cut = day.SignOffDuringRefresh()) {
      rig.client->At(rig.loop.Now() + *cut, [&rig] { rig.client->SignOff(); });
      rig.client->At(rig.loop.Now() + *cut + Seconds(20), [&rig] { rig.client->EnterRoom(ServerRig::kRoom); });
    }
    for (int refresh = 0; refresh < 4 && !rig.state().Start.Enabled(); ++refresh) {
      if (refresh > 0) rig.RunFor(30);
      rig.Click(rig.state().Refresher);
      rig.RunFor(1);
      ASSERT_TRUE(rig.RunUntil([&] { return rig.state().Refresher.Enabled(); }, 3600));
    }
    ASSERT_TRUE(rig.state().Start.Enabled()) << "no refresh made a catalogue";
    ASSERT_EQ(ItemsOf(rig.state().List5), [] {
      std::vector<std::string> subjects;
      for (int i = 0; i < kMails; ++i) subjects.push_back(Subject(i));
      return subjects;
    }());
  } else {
    rig.UseFolderAsCatalogue();
  }
  rig.Click(rig.state().Start);
  ASSERT_TRUE(rig.RunUntil([&] { return rig.state().Req.Enabled(); }, 120));
  ASSERT_TRUE(rig.client->signedOn()) << "the day must begin signed on";
  day.ScheduleStretches(*rig.client);

  const std::vector<Request> requests = day.Requests();
  for (const Request& request : requests) {
    const std::string line = "/srv send " + std::to_string(request.number);
    rig.client->At(rig.loop.Now() + request.at, [&rig, request, line] {
      if (rig.client->inRoom()) rig.client->Say(request.who, line);
    });
  }

  // The status line, looked at every ten seconds: no status but idle may stand past the longest bound.
  std::string status;
  Micros since = rig.loop.Now();
  Micros longest = 0;
  std::string longestStatus;
  std::function<void()> look = [&] {
    const std::string now = rig.state().Status.Caption();
    if (now != status) {
      status = now;
      since = rig.loop.Now();
    } else if (status != kStatusIdle && rig.loop.Now() - since > longest) {
      longest = rig.loop.Now() - since;
      longestStatus = status;
    }
    rig.client->At(rig.loop.Now() + Seconds(10), look);
  };
  look();

  // The day, then a quiet hour for the server to catch up.
  rig.RunFor(static_cast<double>(length + Seconds(3600)) / kMicrosPerSecond);
  EXPECT_LE(longest, kLongestStatus) << "\"" << longestStatus << "\" stood " << longest / kMicrosPerSecond << " s";

  // Only the requests the room showed could be heard.
  const std::string prefix = "/srv send ";
  std::vector<Request> heard;
  for (const auto& event : rig.client->log().OfKind(sim::ClientEvent::Kind::RoomLine)) {
    if (event.who == rig.client->screenName() || event.text.rfind(prefix, 0) != 0) continue;
    heard.push_back({event.at, event.who, std::atoi(event.text.c_str() + prefix.size())});
  }

  const std::vector<std::string> said = rig.ServerLines();
  const std::vector<sim::Mail> delivered = rig.Delivered();
  count.heard += static_cast<int>(heard.size());
  for (const Request& request : heard) {
    const std::string who = ToLower(request.who);
    int mails = 0;
    for (const sim::Mail& mail : delivered) {
      for (const std::string& to : mail.to) mails += ToLower(to) == who && mail.subject == Subject(request.number);
    }
    count.served += mails == 1;
    EXPECT_LE(mails, 1) << request.who << " was mailed " << Subject(request.number) << " " << mails << " times";
    bool queued = false;
    for (const std::string& entry : rig.state().List1.Items()) queued = queued || ToLower(entry).find(who) == 0;
    // A notice names the requesters and the number: "a, b [5] ...".
    const std::string number = "[" + std::to_string(request.number) + "]";
    int notices = 0;
    for (const std::string& line : said) {
      const auto bracket = line.find(" " + number);
      if (bracket == std::string::npos) continue;
      std::istringstream names(line.substr(0, bracket));
      for (std::string name; std::getline(names, name, ',');) {
        notices += ToLower(std::string(name.begin() + static_cast<long>(name.find_first_not_of(' ')), name.end())) == who;
      }
    }
    EXPECT_LE(notices, 1) << "the notice for " << request.who << " " << number << " was said " << notices << " times";
    EXPECT_TRUE(mails == 1 || queued || notices == 1)
        << request.who << "'s request for mail " << request.number << " at " << request.at / kMicrosPerSecond
        << " s was neither served, nor queued, nor answered";
  }

  std::vector<std::string> catalogue;
  for (int i = 0; i < kMails; ++i) catalogue.push_back(Subject(i));
  std::vector<torvin::testing::DeliveredMail> mails;
  for (const sim::Mail& mail : delivered) mails.push_back({mail.to, mail.subject, mail.body});
  std::vector<std::string> chatters;
  for (int i = 0; i < kChatters; ++i) chatters.push_back(SoakDay::Chatter(i));
  for (const std::string& breach : torvin::testing::ServingInvariantBreaches(catalogue, mails, said, chatters)) ADD_FAILURE() << breach;
}

TEST(Soak, SeededDaysLoseNoRequestAndRepeatNothing) {
  const long days = EnvNumber("TORVIN_SOAK_DAYS", 3);
  const long hours = EnvNumber("TORVIN_SOAK_HOURS", 1);
  const long seed = EnvNumber("TORVIN_SOAK_SEED", 1);
  DayCount count;
  for (long i = 0; i < days && !HasFailure(); ++i) RunDay(static_cast<std::uint32_t>(seed + i), Seconds(hours * 3600), count);
  std::cout << "soak: " << days << " days of " << hours << " h from seed " << seed << ": " << count.heard
            << " requests heard, " << count.served << " served\n";
  // The faults leave most requests servable; a soak that serves nothing proves nothing.
  EXPECT_GT(count.served, count.heard / 2);
}

}  // namespace
}  // namespace torvin::serving_test
