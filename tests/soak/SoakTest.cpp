// Seeded days of serving on a client that misbehaves: random sign-offs (also while the catalogue
// is being built), late and missing windows, menus that never show, recipients who cannot receive
// mail and client crashes; and some days the
// machine itself dies at a random moment (a power cut: no handler runs, nothing more is written),
// and the day goes on in a second run on the same disk and settings. After each day, across both
// runs: no request was lost, no wait ran past its bound, nothing was said or mailed twice, every
// mail forwarded was the one asked for, every "sent!" was backed by a mail delivered, and the
// client saw nothing the real one would have punished.
//
// TORVIN_SOAK_DAYS (default 3), TORVIN_SOAK_HOURS (default 1) and TORVIN_SOAK_SEED (default 1)
// shape the run; scripts/soak.sh runs a long one.

#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/app/JournalRecords.h"
#include "core/app/RunJournal.h"
#include "core/control/ClientWatch.h"
#include "core/intake/Entries.h"
#include "core/settings/SettingsStore.h"
#include "core/util/Text.h"
#include "sim/ClientOptions.h"
#include "support/EnvNumber.h"
#include "support/MemoryDurableFiles.h"
#include "support/ServerRig.h"
#include "support/ServingInvariants.h"
#include "support/TextListItems.h"

namespace torvin::testing {
namespace {

constexpr int kMails = 10;
constexpr int kChatters = 6;
// The longest any one status may stand: every wait the server makes is bounded, the longest
// (an Automatic AOL run) by 15 minutes; a restart chains a few.
constexpr Micros kLongestStatus = Seconds(40 * 60);
// Of the days, those in a hundred that end in a crash and go on in a second run.
constexpr int kCrashPercent = 40;
// Of the days without a crash, those in a hundred that the operator ends early with Exit.
constexpr int kExitPercent = 40;
// A line the room showed in the last moment before the power went may never have reached the
// server (it reads the room four times a second, and not at all while it says a line); its
// chatter asks again, as after any line the server never saw.
constexpr Micros kUnheardBeforeCrash = Seconds(5);

struct Request {
  Micros at = 0;
  std::string who;
  int number = 0;
};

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

  // When the machine dies, if it does this day. Drawn apart from the day's other choices, so that
  // a day's requests and faults are the same with or without its crash.
  std::optional<Micros> CrashAt() const {
    std::mt19937_64 crashes(seed_ * 7919u + 17u);
    if (crashes() % 100 >= kCrashPercent) return std::nullopt;
    return Seconds(300) + static_cast<Micros>(crashes() % static_cast<std::uint64_t>(length_ - Seconds(300)));
  }

  // When the operator chooses Exit, if this day ends so; drawn apart as the crash is, on a day
  // without one. Any moment: in a forward, a list, a housekeeping step, a wait for the client.
  std::optional<Micros> ExitAt() const {
    if (CrashAt()) return std::nullopt;
    std::mt19937_64 exits(seed_ * 1301u + 31u);
    if (exits() % 100 >= kExitPercent) return std::nullopt;
    return Seconds(200) + static_cast<Micros>(exits() % static_cast<std::uint64_t>(length_ - Seconds(200)));
  }

 private:
  int Uniform(int low, int high) {
    return low + static_cast<int>(random_() % static_cast<std::uint64_t>(high - low + 1));
  }
  bool Chance(int percent) { return Uniform(1, 100) <= percent; }
  Micros Between(Micros low, Micros high) {
    return high <= low ? low : low + static_cast<Micros>(random_() % static_cast<std::uint64_t>(high - low));
  }

  std::mt19937_64 random_;
  Micros length_;
  std::uint32_t seed_;
};

std::string Subject(int number) { return "Mail " + std::to_string(number); }

struct DayCount {
  int heard = 0;    // requests the room showed
  int served = 0;   // of them, mailed
  int crashes = 0;  // days that ended in a crash and went on in a second run
  int exits = 0;    // days the operator ended early with Exit
};

// What one run of a day showed: what the room heard, what the server said, what was delivered.
struct RunShowed {
  std::vector<Request> heard;
  std::vector<std::string> said;
  std::vector<sim::Mail> delivered;
  Micros longest = 0;
  std::string longestStatus;
};

// Catalogue, Start, and the server serving; false (with a failure) when it does not start.
// With `day`, the day decides whether the operator refreshes first (and whether the line drops
// during it); without, the folder is taken as the catalogue.
bool StartServing(ServerRig& rig, std::uint32_t seed, SoakDay* day) {
  std::vector<std::string> subjects;
  for (int i = 0; i < kMails; ++i) subjects.push_back(Subject(i));
  rig.client->AddFlashmails(subjects);
  rig.StartServer(seed);
  if (day && day->Refreshes()) {
    // A line that drops while the lists are written or fetched; the operator signs on again and
    // refreshes until the catalogue matches the folder.
    if (const std::optional<Micros> cut = day->SignOffDuringRefresh()) {
      rig.client->At(rig.loop.Now() + *cut, [&rig] { rig.client->SignOff(); });
      rig.client->At(rig.loop.Now() + *cut + Seconds(20), [&rig] { rig.client->EnterRoom(ServerRig::kRoom); });
    }
    for (int refresh = 0; refresh < 4 && !rig.state().Start.Enabled(); ++refresh) {
      if (refresh > 0) rig.RunFor(30);
      rig.Click(rig.state().Refresher);
      rig.RunFor(1);
      if (!rig.RunUntil([&] { return rig.state().Refresher.Enabled(); }, 3600)) {
        ADD_FAILURE() << "the refresh did not end";
        return false;
      }
    }
    if (!rig.state().Start.Enabled()) {
      ADD_FAILURE() << "no refresh made a catalogue";
      return false;
    }
    if (ItemsOf(rig.state().List5) != subjects) {
      ADD_FAILURE() << "the catalogue is not the folder's mails";
      return false;
    }
  } else {
    rig.UseFolderAsCatalogue();
  }
  rig.Click(rig.state().Start);
  if (!rig.RunUntil([&] { return rig.state().Req.Enabled(); }, 120)) {
    ADD_FAILURE() << "the server did not start";
    return false;
  }
  if (!rig.client->signedOn()) {
    ADD_FAILURE() << "the day must begin signed on";
    return false;
  }
  return true;
}

// Says each request due from `from` to `to` of the day, at its time in this run (which began at `from`).
void ScheduleRequests(ServerRig& rig, const std::vector<Request>& requests, Micros from, Micros to) {
  const Micros began = rig.loop.Now();
  for (const Request& request : requests) {
    if (request.at < from || request.at >= to) continue;
    const std::string line = "/srv send " + std::to_string(request.number);
    rig.client->At(began + request.at - from, [&rig, request, line] {
      if (rig.client->inRoom()) rig.client->Say(request.who, line);
    });
  }
}

// Runs the rig for `seconds`, looking at the status line every ten seconds: no status but idle
// may stand past the longest bound. Waiting for a client whose line dropped is not stuck: nobody
// signs it on again in a day.
void RunWatched(ServerRig& rig, Micros length, RunShowed& showed) {
  std::string status;
  Micros since = rig.loop.Now();
  std::function<void()> look = [&] {
    const std::string now = rig.state().Status.Caption();
    if (now != status) {
      status = now;
      since = rig.loop.Now();
    } else if (status != StatusText(Activity::Idle) && status != StatusText(Activity::ClientSignedOff) &&
               rig.loop.Now() - since > showed.longest) {
      showed.longest = rig.loop.Now() - since;
      showed.longestStatus = status;
    }
    rig.client->At(rig.loop.Now() + Seconds(10), look);
  };
  look();
  rig.RunFor(static_cast<double>(length) / kMicrosPerSecond);
}

// What the room heard and the server said and mailed in this run; requests are timed in the day.
void Collect(ServerRig& rig, Micros began, Micros dayFrom, RunShowed& showed) {
  const std::string prefix = "/srv send ";
  for (const auto& event : rig.client->log().OfKind(sim::ClientEvent::Kind::RoomLine)) {
    if (event.who == rig.client->screenName() || event.text.rfind(prefix, 0) != 0) continue;
    showed.heard.push_back({event.at - began + dayFrom, event.who, std::atoi(event.text.c_str() + prefix.size())});
  }
  for (std::string& line : rig.ServerLines()) showed.said.push_back(std::move(line));
  for (sim::Mail& mail : rig.Delivered()) showed.delivered.push_back(std::move(mail));
}

// The requesters of the mail a step had in its hands when the power went, by mail number, as the
// run's journal on `disk` holds them.
std::set<std::pair<std::string, int>> InHand(MemoryDurableFiles& disk) {
  std::set<std::pair<std::string, int>> held;
  const std::optional<std::string> bytes = disk.Read(JournalPathFor(ServerRig::kSettingsPath));
  const std::optional<journal::InFlight> inFlight = bytes ? journal::Replay(*bytes).inFlight : std::nullopt;
  if (!inFlight || inFlight->kind != RequestKind::Mail) return held;
  for (const std::string& entry : inFlight->entries) {
    const torvin::Request request = RequestOfEntry(RequestKind::Mail, entry);
    held.insert({ToLower(request.who), std::atoi(request.what.c_str())});
  }
  return held;
}

// After Exit chosen at `chosenAt`: the program ended, nothing was mailed once Exit began, the
// stored total is the run's count and counts every forward that reached a chatter, and the
// client's instant messages are back on.
void CheckEndedByExit(ServerRig& rig, Micros chosenAt) {
  EXPECT_TRUE(rig.loop.Quitting()) << "the program did not end";
  int forwards = 0;
  for (const auto& event : rig.client->log().OfKind(sim::ClientEvent::Kind::MailDelivered)) {
    EXPECT_LT(event.at, chosenAt + Seconds(1)) << event.mail.subject << " was mailed after Exit";
    bool toChatter = false;
    for (const std::string& to : event.mail.to) toChatter = toChatter || ToLower(to).rfind("chatter", 0) == 0;
    forwards += toChatter;
  }
  const std::string counted = rig.state().TTMail.Caption();
  EXPECT_EQ(ReadSetting(rig.settings, "Mails"), counted);
  EXPECT_GE(std::atoi(counted.c_str()), forwards) << "a forward that reached a chatter is not counted";
  if (rig.client->signedOn()) {
    EXPECT_FALSE(rig.client->imsOff()) << "instant messages are left off";
  }
}

// Runs one day and checks it; every failure names the day's seed.
void RunDay(std::uint32_t seed, Micros length, DayCount& count) {
  SCOPED_TRACE("soak day seed " + std::to_string(seed));
  SoakDay day(seed, length);
  const std::optional<Micros> crashAt = day.CrashAt();
  const std::optional<Micros> exitAt = day.ExitAt();
  MemoryDurableFiles disk;
  const sim::Options options = day.ClientOptions();
  auto rig = std::make_unique<ServerRig>(options);
  rig->runFiles = &disk;
  if (!StartServing(*rig, seed, &day)) return;
  day.ScheduleStretches(*rig->client);
  const std::vector<Request> requests = day.Requests();

  RunShowed showed;
  std::set<std::pair<std::string, int>> inHandAtCrash;
  const Micros firstBegan = rig->loop.Now();
  if (crashAt) {
    SCOPED_TRACE("crash at " + std::to_string(*crashAt / kMicrosPerSecond) + " s");
    ScheduleRequests(*rig, requests, 0, *crashAt);
    RunWatched(*rig, *crashAt, showed);
    inHandAtCrash = InHand(disk);
    // The power goes.
    rig->server->CutPower();
    Collect(*rig, firstBegan, 0, showed);
    const std::string settings = rig->settings.Bytes();
    const Micros cutAt = *crashAt;
    std::erase_if(showed.heard, [&](const Request& r) { return r.at > cutAt - kUnheardBeforeCrash; });
    rig.reset();

    // The machine starts again: a fresh client, the same disk and settings, the rest of the day.
    sim::Options again;
    again.seed = options.seed;
    again.faults.undeliverable = options.faults.undeliverable;
    rig = std::make_unique<ServerRig>(again, settings);
    rig->runFiles = &disk;
    if (!StartServing(*rig, seed, nullptr)) return;
    const Micros secondBegan = rig->loop.Now();
    ScheduleRequests(*rig, requests, *crashAt, length);
    RunWatched(*rig, length - *crashAt + Seconds(3600), showed);
    Collect(*rig, secondBegan, *crashAt, showed);
  } else if (exitAt) {
    SCOPED_TRACE("Exit at " + std::to_string(*exitAt / kMicrosPerSecond) + " s");
    ScheduleRequests(*rig, requests, 0, length);
    rig->client->At(firstBegan + *exitAt, [&rig] { rig->loop.Post([&rig] { rig->server->menu().Exit.onClick(); }); });
    RunWatched(*rig, length, showed);
    Collect(*rig, firstBegan, 0, showed);
    CheckEndedByExit(*rig, firstBegan + *exitAt);
  } else {
    ScheduleRequests(*rig, requests, 0, length);
    // The day, then a quiet hour for the server to catch up.
    RunWatched(*rig, length + Seconds(3600), showed);
    Collect(*rig, firstBegan, 0, showed);
  }
  EXPECT_LE(showed.longest, kLongestStatus)
      << "\"" << showed.longestStatus << "\" stood " << showed.longest / kMicrosPerSecond << " s";

  const std::string dead = ToLower(*options.faults.undeliverable.begin());
  count.heard += static_cast<int>(showed.heard.size());
  count.crashes += crashAt ? 1 : 0;
  count.exits += exitAt ? 1 : 0;
  for (const Request& request : showed.heard) {
    const std::string who = ToLower(request.who);
    int mails = 0;
    for (const sim::Mail& mail : showed.delivered) {
      for (const std::string& to : mail.to) mails += ToLower(to) == who && mail.subject == Subject(request.number);
    }
    count.served += mails == 1;
    EXPECT_LE(mails, 1) << request.who << " was mailed " << Subject(request.number) << " " << mails << " times";
    bool queued = false;
    for (const std::string& entry : rig->state().List1.Items()) queued = queued || ToLower(entry).find(who) == 0;
    // A notice names the requesters and the number: "a, b [5] ...".
    const std::string number = "[" + std::to_string(request.number) + "]";
    int notices = 0;
    for (const std::string& line : showed.said) {
      const auto bracket = line.find(" " + number);
      if (bracket == std::string::npos) continue;
      std::istringstream names(line.substr(0, bracket));
      for (std::string name; std::getline(names, name, ',');) {
        notices +=
            ToLower(std::string(name.begin() + static_cast<long>(name.find_first_not_of(' ')), name.end())) == who;
      }
    }
    EXPECT_LE(notices, 1) << "the notice for " << request.who << " " << number << " was said " << notices << " times";
    // A mail to a requester who cannot receive mail, which the client took just before the power
    // went, left; the client's answer that it was refused never came, so nobody could tell the room.
    const bool deadInHand = who == dead && inHandAtCrash.count({who, request.number}) > 0;
    // Exit ends the program with whatever is still asked for: those requests go with it.
    EXPECT_TRUE(mails == 1 || queued || notices == 1 || deadInHand || exitAt)
        << request.who << "'s request for mail " << request.number << " at " << request.at / kMicrosPerSecond
        << " s was neither served, nor queued, nor answered";
  }

  std::vector<std::string> catalogue;
  for (int i = 0; i < kMails; ++i) catalogue.push_back(Subject(i));
  std::vector<torvin::testing::DeliveredMail> mails;
  for (const sim::Mail& mail : showed.delivered) mails.push_back({mail.to, mail.subject, mail.body});
  std::vector<std::string> chatters;
  for (int i = 0; i < kChatters; ++i) chatters.push_back(SoakDay::Chatter(i));
  for (const std::string& breach : torvin::testing::ServingInvariantBreaches(catalogue, mails, showed.said, chatters))
    ADD_FAILURE() << breach;
}

TEST(Soak, SeededDaysLoseNoRequestAndRepeatNothing) {
  const long days = EnvNumber("TORVIN_SOAK_DAYS", 3);
  const long hours = EnvNumber("TORVIN_SOAK_HOURS", 1);
  const long seed = EnvNumber("TORVIN_SOAK_SEED", 1);
  DayCount count;
  for (long i = 0; i < days && !HasFailure(); ++i)
    RunDay(static_cast<std::uint32_t>(seed + i), Seconds(hours * 3600), count);
  std::cout << "soak: " << days << " days of " << hours << " h from seed " << seed << ": " << count.heard
            << " requests heard, " << count.served << " served, " << count.crashes << " crashes, " << count.exits
            << " ended by Exit\n";
  // The faults leave most requests servable; a soak that serves nothing proves nothing.
  EXPECT_GT(count.served, count.heard / 2);
}

}  // namespace
}  // namespace torvin::testing
