// Thousands of short seeded sequences of serving, each checked against the serving invariants
// (support/ServingInvariants.h). A sequence is one run of the server, or a run the power cut off
// followed by a run on the same files (the journal, the log of served requests, the settings),
// the folder perhaps changed while the machine was off. In each run random chatters ask for
// mails, the lists and finds, and at random moments (often just after the client delivered a
// mail, where a forward meets the world) the line drops and the operator signs on again or not,
// the client's program is killed and started again or not, the operator closes the folder window,
// the client falls silent, the operator stops, changes the folder, refreshes and starts again.
// The last run ends with Exit or the main window's close, at a random moment or after a quiet hour.
//
// The sequences are split by seed into several tests, which ctest runs side by side. A failure
// names its seed; `TORVIN_SOAK_SEQUENCE=SEED build/tests_soak --gtest_filter='RandomSequences*'`
// runs that sequence alone (in the first shard) and prints what it did. TORVIN_SOAK_PER_SHARD
// sets how many sequences each shard runs (scripts/soak.sh runs many more).

#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/app/JournalRecords.h"
#include "core/app/RunJournal.h"
#include "core/app/ServedLog.h"
#include "core/intake/Entries.h"
#include "core/settings/SettingsStore.h"
#include "core/util/Numeric.h"
#include "soak/SequencePlan.h"
#include "support/EnvNumber.h"
#include "support/MemoryDurableFiles.h"
#include "support/ServerRig.h"
#include "support/ServingInvariants.h"

namespace torvin::testing {
namespace {

using torvin::testing::Breach;
using torvin::testing::DeliveredMail;
using torvin::testing::Invariant;
using torvin::testing::PendingRequest;
using torvin::testing::SequenceAccount;
using torvin::testing::TakenRequest;

constexpr int kShards = 16;
constexpr int kSequencesPerShard = 190;

// The statuses of serving work: none may stand longer than kStatusGrace while the client is
// signed off or gone (the waits look once a second; a step ends within a few seconds).
// ("Status: Sending List" is not among them: a refresh that writes a list when the client signs off
// waits out the Write Mail window's limit, 30 s, before it stops with its box; looking sooner would
// cost every list written a look at the client.)
const std::set<std::string> kServingWork = {
    "Status: Sending Mail",
    "Status: Finding Requested",
    "Status: Sending Find Request",
    "Status: Sending To Chatroom",
    "Status: Transfering FlashMail To Server",
    "Status: Scrolling Bot...",
    "Status: Scrolling Stats...",
    "Status: Deleting Sent Mail...",
};
constexpr Micros kStatusGrace = Seconds(30);
// Exit and the main window's close end the program within this long.
constexpr Micros kEndingBound = Seconds(600);
// After the run's own length, the server has a quiet hour to finish what it holds.
constexpr Micros kQuietHour = Seconds(3600);

// What a sequence gathers over its runs.
struct Gathered {
  SequenceAccount account;
  std::vector<Breach> breaches;    // rules 6 and 7, seen while the runs ran
  std::vector<std::string> story;  // what happened, for a replay
  int folderChanges = 0;
  int refreshesRefused = 0;  // start-up refreshes whose planned answer made no catalogue twice
  bool notStarted = false;   // a later run made no catalogue in four refreshes
};

// The mail whose subject a find asks for, as the chatter types it.
std::string FindText(int number) { return SoakSubject(number); }

std::string LineOf(const Asking& asking) {
  switch (asking.ask) {
    case Ask::List:
      return "/srv send list";
    case Ask::Find:
      return "/srv find " + FindText(asking.number);
    case Ask::Mail:
      break;
  }
  return "/srv send " + std::to_string(asking.number);
}

// Hears every request the intake takes into a queue, with the catalogue's subject at its number
// at that moment. Requests a start restores, and requests a step puts back, do not pass here.
void HearRequests(ServerRig& rig, std::vector<TakenRequest>& requests) {
  ChatScanner& scanner = rig.server->scanner();
  scanner.ChatLine = [&rig, &requests, intake = scanner.ChatLine](const std::string& who, const std::string& text) {
    MainState& state = rig.state();
    const int mails = state.mailQueue.Count();
    const int lists = state.listQueue.Count();
    const int finds = state.findQueue.Count();
    intake(who, text);
    for (int i = mails; i < state.mailQueue.Count(); ++i) {
      const Request& request = state.mailQueue.At(i);
      const int number = static_cast<int>(RoundHalfEven(NumericValue(" " + request.what)));
      const std::string subject =
          number >= 0 && number < state.List5.Count() ? std::string(state.List5.Item(number)) : "";
      requests.push_back({ToLower(request.who), RequestKind::Mail, request.what, subject});
    }
    for (int i = lists; i < state.listQueue.Count(); ++i) {
      requests.push_back({ToLower(state.listQueue.At(i).who), RequestKind::List, "list", ""});
    }
    for (int i = finds; i < state.findQueue.Count(); ++i) {
      requests.push_back({ToLower(state.findQueue.At(i).who), RequestKind::Find, state.findQueue.At(i).what, ""});
    }
  };
}

// Looks at the status line once a second: serving work it claims while the client is signed off
// or gone may stand for kStatusGrace, no longer.
class StatusWatch {
 public:
  StatusWatch(ServerRig& rig, std::vector<Breach>& breaches) : rig_(rig), breaches_(breaches) { Look(); }

 private:
  void Look() {
    const std::string status = rig_.state().Status.Caption();
    const bool away = !rig_.client->running() || !rig_.client->signedOn();
    if (away && kServingWork.count(status) > 0) {
      if (!since_ || status != claimed_) since_ = rig_.loop.Now(), claimed_ = status;
      if (!told_ && rig_.loop.Now() - *since_ > kStatusGrace) {
        told_ = true;
        breaches_.push_back(
            {Invariant::StatusTruthful, "\"" + status + "\" stood " +
                                            std::to_string((rig_.loop.Now() - *since_) / kMicrosPerSecond) +
                                            " s with the client " + (rig_.client->running() ? "signed off" : "gone")});
      }
    } else {
      since_.reset();
    }
    rig_.client->At(rig_.loop.Now() + Seconds(1), [this] { Look(); });
  }

  ServerRig& rig_;
  std::vector<Breach>& breaches_;
  std::optional<Micros> since_;
  std::string claimed_;
  bool told_ = false;
};

// One run of a sequence on its rig.
class SequenceRun {
 public:
  SequenceRun(const SequencePlan& plan, const RunPlan& run, ServerRig& rig, Gathered& gathered)
      : plan_(plan), run_(run), rig_(rig), gathered_(gathered) {}

  // Builds the catalogue and starts serving; false when it could not.
  bool Start() {
    HearRequests(rig_, gathered_.account.requests);
    if (plan_.finds) rig_.menu().EnableFinds.checked = true;
    if (run_.refreshFirst) {
      if (!Refresh(run_.reuseOldLists)) return false;
    } else {
      rig_.UseFolderAsCatalogue();
    }
    rig_.Click(rig_.state().Start);
    return rig_.RunUntil([&] { return rig_.state().Req.Enabled(); }, 120);
  }

  // Runs to the run's end; whether the power was cut.
  bool Run() {
    began_ = rig_.loop.Now();
    rig_.client->log().AddListener([this](const sim::ClientEvent& event) { Delivered(event); });
    for (const Asking& asking : run_.asks) {
      rig_.client->At(began_ + asking.at, [this, asking] {
        if (rig_.client->inRoom()) rig_.client->Say(SoakChatter(asking.chatter), LineOf(asking));
      });
    }
    for (const Event& event : run_.events) When(event.when, [this, event] { Happen(event); });
    if (run_.endsEarly) When(run_.endAt, [this] { End(); });
    const Micros length = run_.length + (run_.endsEarly && run_.ending == Ending::PowerCut ? Seconds(60) : kQuietHour);
    rig_.RunUntil([&] { return cut_ || ending_; }, static_cast<double>(length) / kMicrosPerSecond);
    if (!cut_ && !ending_) End();
    if (ending_) {
      if (!rig_.RunUntil([&] { return rig_.loop.Quitting(); }, static_cast<double>(kEndingBound) / kMicrosPerSecond)) {
        gathered_.breaches.push_back(
            {Invariant::RunEnds, std::string(run_.ending == Ending::Exit ? "Exit" : "the main window's close") +
                                     " at " + Clock(*ending_) + " did not end the program"});
      }
    }
    return cut_;
  }

  // What this run showed: what the client delivered and the server said.
  void Collect() {
    for (const sim::Mail& mail : rig_.Delivered())
      gathered_.account.delivered.push_back({mail.to, mail.subject, mail.body});
    for (std::string& line : rig_.ServerLines()) gathered_.account.said.push_back(std::move(line));
  }

 private:
  std::string Clock(Micros at) const { return std::to_string((at - began_) / kMicrosPerSecond) + " s"; }
  void Tell(const std::string& what) { gathered_.story.push_back(Clock(rig_.loop.Now()) + ": " + what); }

  // Runs `action` at `moment`: a time after serving began, or a time after the n-th delivery.
  void When(const Moment& moment, std::function<void()> action) {
    if (moment.afterDelivery) {
      afterDelivery_.push_back({*moment.afterDelivery, moment.at, std::move(action)});
    } else {
      rig_.client->At(began_ + moment.at, std::move(action));
    }
  }

  void Delivered(const sim::ClientEvent& event) {
    if (event.kind != sim::ClientEvent::Kind::MailDelivered) return;
    bool toChatter = false;
    for (const std::string& to : event.mail.to)
      toChatter = toChatter || ToLower(to) != ToLower(rig_.client->screenName());
    if (!toChatter) return;
    ++deliveries_;
    for (const Pending& pending : afterDelivery_) {
      if (pending.delivery == deliveries_) rig_.client->At(rig_.loop.Now() + pending.delay, pending.action);
    }
  }

  void Happen(const Event& event) {
    if (cut_ || ending_) return;
    sim::AolClient& client = *rig_.client;
    switch (event.what) {
      case Happening::SignOff:
      case Happening::Kill:
        if (!client.running() || (event.what == Happening::SignOff && !client.signedOn())) return;
        Tell(event.what == Happening::Kill ? "the client is killed" : "the line drops");
        event.what == Happening::Kill ? client.Exit() : client.SignOff();
        if (event.length) {
          client.At(rig_.loop.Now() + *event.length, [this] {
            if (cut_ || rig_.client->inRoom()) return;
            Tell("the operator signs the client on again");
            rig_.client->EnterRoom(ServerRig::kRoom);
          });
        }
        return;
      case Happening::CloseFolder:
        Tell("the operator closes the folder window");
        client.CloseFlashmailWindow();
        return;
      case Happening::Silence:
        Tell("the client falls silent for " + std::to_string(*event.length / kMicrosPerSecond) + " s");
        client.Silence(*event.length);
        return;
      case Happening::StopStart:
      case Happening::Refresh:
        OperatorRound(event);
        return;
    }
  }

  // Stop; the folder changes; a refresh, answered as planned, until one makes a catalogue (or
  // three did not); Start.
  void OperatorRound(const Event& event) {
    if (rig_.state().Start.Caption() != "&stop" || !rig_.state().Start.Enabled()) return;
    Tell("the operator stops the server");
    rig_.Click(rig_.state().Start);
    rig_.client->At(rig_.loop.Now() + Seconds(20), [this, event] {
      if (cut_ || ending_) return;
      ChangeFolder(*rig_.client, event.folderChange, gathered_);
      if (!event.refreshes) {
        Tell("the operator starts the server");
        rig_.Click(rig_.state().Start);
        return;
      }
      refreshesLeft_ = 3;
      RefreshThenStart(event.reuseOldLists);
    });
  }

  void RefreshThenStart(bool reuse) {
    if (cut_ || ending_) return;
    if (!rig_.state().Refresher.Enabled()) {
      rig_.client->At(rig_.loop.Now() + Seconds(5), [this, reuse] { RefreshThenStart(reuse); });
      return;
    }
    if (rig_.state().Start.Enabled() && refreshesLeft_ < 3) {
      Tell("the operator starts the server");
      rig_.Click(rig_.state().Start);
      return;
    }
    if (refreshesLeft_-- == 0) return;
    Tell(std::string("the operator refreshes, answering ") + (reuse ? "Yes" : "No") + " to the old lists");
    rig_.dialogs.boxAnswers = {reuse ? BoxAnswer::Yes : BoxAnswer::No};
    rig_.Click(rig_.state().Refresher);
    rig_.client->At(rig_.loop.Now() + Seconds(5), [this, reuse] { RefreshThenStart(reuse); });
  }

  // Refreshes until a catalogue is made: twice with the planned answer about the old lists, then
  // (the operator trying the other way) twice with the other.
  bool Refresh(bool reuse) {
    for (int refresh = 0; refresh < 4 && !rig_.state().Start.Enabled(); ++refresh) {
      if (refresh == 2) {
        ++gathered_.refreshesRefused;
        gathered_.story.push_back(std::string("  two refreshes answering ") + (reuse ? "Yes" : "No") +
                                  " to the old lists made no catalogue");
      }
      rig_.dialogs.boxAnswers = {(reuse == (refresh < 2)) ? BoxAnswer::Yes : BoxAnswer::No};
      rig_.Click(rig_.state().Refresher);
      rig_.RunFor(1);
      if (!rig_.RunUntil([&] { return rig_.state().Refresher.Enabled(); }, 3600)) return false;
    }
    return rig_.state().Start.Enabled();
  }

  void End() {
    if (cut_ || ending_) return;
    switch (run_.ending) {
      case Ending::PowerCut:
        Tell("the power goes");
        // Nothing of the program runs after the power has gone.
        rig_.server->CutPower();
        rig_.loop.Quit();
        cut_ = true;
        return;
      case Ending::Exit:
        Tell("the operator chooses Exit");
        ending_ = rig_.loop.Now();
        rig_.loop.Post([this] { rig_.server->menu().Exit.onClick(); });
        return;
      case Ending::Close:
        Tell("the operator closes the main window");
        ending_ = rig_.loop.Now();
        rig_.loop.Post([this] { rig_.server->Close(); });
        return;
    }
  }

 public:
  // How the folder changes while the server does not look: a new mail arrives, the operator mails
  // himself a report, or deletes a mail (never a list).
  static void ChangeFolder(sim::AolClient& client, int change, Gathered& gathered) {
    std::vector<std::string>& story = gathered.story;
    const int nth = ++gathered.folderChanges;
    sim::Mail mail;
    switch (change) {
      case 1:
        mail.from = "NewSender";
        mail.subject = "Arrived " + std::to_string(nth);
        mail.body = "A mail that came in.";
        story.push_back("  a new mail \"" + mail.subject + "\" arrives in the folder");
        client.FileFlashmail(mail);
        return;
      case 2:
        mail.from = client.screenName();
        mail.subject = "Torvin' Server Report";
        mail.body = "The report.";
        story.push_back("  the operator mails himself a report");
        client.FileFlashmail(mail);
        return;
      case 3: {
        // The nth-from-last mail that is no list, so that the mails after it are renumbered.
        const auto& folder = client.flashmail();
        int skip = nth % 3;
        for (std::size_t i = folder.size(); i-- > 0;) {
          if (IsCatalogueMail(folder[i].subject) || skip-- > 0) continue;
          story.push_back("  the operator deletes \"" + folder[i].subject + "\"");
          client.DeleteFlashmail(i);
          return;
        }
        return;
      }
      default:
        return;
    }
  }

 private:
  struct Pending {
    int delivery;
    Micros delay;
    std::function<void()> action;
  };

  const SequencePlan& plan_;
  const RunPlan& run_;
  ServerRig& rig_;
  Gathered& gathered_;
  Micros began_ = 0;
  int deliveries_ = 0;
  std::vector<Pending> afterDelivery_;
  bool cut_ = false;
  std::optional<Micros> ending_;
  int refreshesLeft_ = 0;
};

long long StoredNumber(const SettingsStore& settings, const char* key) {
  return std::atoll(ReadSetting(settings, key).c_str());
}

std::vector<PendingRequest> PendingInJournal(MemoryDurableFiles& disk) {
  std::vector<PendingRequest> pending;
  const std::optional<std::string> bytes = disk.Read(JournalPathFor(ServerRig::kSettingsPath));
  if (!bytes) return pending;
  const journal::Replayed replayed = journal::Replay(*bytes);
  const auto add = [&](RequestKind kind, const std::string& entry, const std::string& subject) {
    const Request request = RequestOfEntry(kind, entry);
    pending.push_back({ToLower(request.who), kind, kind == RequestKind::List ? "list" : request.what,
                       kind == RequestKind::Mail ? subject : std::string()});
  };
  const auto addAll = [&](RequestKind kind, const std::vector<std::string>& entries,
                          const std::vector<std::string>& subjects) {
    for (std::size_t i = 0; i < entries.size(); ++i)
      add(kind, entries[i], i < subjects.size() ? subjects[i] : std::string());
  };
  for (std::size_t queue = 0; queue < 3; ++queue) {
    addAll(static_cast<RequestKind>(queue), replayed.queues[queue], replayed.subjects[queue]);
  }
  // A find stays in its queue while a step holds it.
  if (replayed.inFlight && !replayed.inFlight->pressed && replayed.inFlight->kind != RequestKind::Find) {
    addAll(replayed.inFlight->kind, replayed.inFlight->entries, replayed.inFlight->subjects);
  }
  return pending;
}

// Runs one sequence and returns every breach of the invariants it showed, with its story.
Gathered RunSequence(const SequencePlan& plan) {
  Gathered gathered;
  SequenceAccount& account = gathered.account;
  MemoryDurableFiles disk;
  const long long mailsBefore = 100 + plan.seed % 50;
  std::string settings = "[Torvin]\r\nHandle=srv\r\nMails=" + std::to_string(mailsBefore) +
                         "\r\nMails2=7\r\nAOLRestart=" + std::to_string(plan.aolRestart) + "\r\n";
  account.before = {mailsBefore, 7};
  std::vector<sim::Mail> folder;  // the folder the machine left, for the next run
  for (std::size_t r = 0; r < plan.runs.size(); ++r) {
    const RunPlan& run = plan.runs[r];
    gathered.story.push_back("run " + std::to_string(r + 1));
    sim::Options options;
    options.seed = plan.seed * 31 + static_cast<std::uint32_t>(r);
    if (plan.dead) options.faults.undeliverable = {SoakChatter(*plan.dead)};
    auto rig = std::make_unique<ServerRig>(options, settings);
    rig->runFiles = &disk;
    account.serverName = rig->client->screenName();
    if (r == 0) {
      std::vector<std::string> subjects;
      for (int i = 0; i < kSoakMails; ++i) subjects.push_back(SoakSubject(i));
      rig->client->AddFlashmails(subjects);
    } else {
      for (sim::Mail mail : folder) {
        mail.record = 0;
        rig->client->AddFlashmail(std::move(mail));
      }
      SequenceRun::ChangeFolder(*rig->client, run.folderChangeBefore, gathered);
    }
    rig->StartServer(plan.seed);
    StatusWatch watch(*rig, gathered.breaches);
    SequenceRun sequenceRun(plan, run, *rig, gathered);
    if (!sequenceRun.Start()) {
      // The first run's plain folder always makes a catalogue. A later one may not (a report on
      // top of the old lists): the operator was told with a box, and the sequence is counted.
      if (r == 0) ADD_FAILURE() << "the server did not start serving in run 1";
      gathered.notStarted = true;
      gathered.story.push_back("  no catalogue: the server could not start serving");
      return gathered;
    }
    const bool cut = sequenceRun.Run();
    sequenceRun.Collect();
    if (std::getenv("TORVIN_SOAK_LOG")) {
      for (const std::string& line : rig->log.lines) gathered.story.push_back("  log: " + line);
      for (const auto& e : rig->client->log().entries()) {
        if (e.kind == sim::ClientEvent::Kind::MailDelivered || e.kind == sim::ClientEvent::Kind::Session ||
            (e.kind == sim::ClientEvent::Kind::RoomLine && e.who == rig->client->screenName()))
          gathered.story.push_back("  client: " + sim::ClientLog::Describe(e));
      }
    }
    settings = rig->settings.Bytes();
    folder = rig->client->flashmail();
    if (!cut) {
      account.after = {StoredNumber(rig->settings, "Mails"), StoredNumber(rig->settings, "Mails2")};
      if (rig->loop.Quitting() && ReadSetting(rig->settings, "Mails") != rig->state().TTMail.Caption()) {
        gathered.breaches.push_back({Invariant::TotalsCounted, "\"Mails\" is " + ReadSetting(rig->settings, "Mails") +
                                                                   " but the main window counts " +
                                                                   rig->state().TTMail.Caption()});
      }
      break;
    }
  }
  const std::optional<std::string> served = disk.Read(ServedLogPathFor(ServerRig::kSettingsPath));
  account.served = served ? torvin::testing::ReadServedCsv(*served) : std::vector<torvin::testing::ServedLine>{};
  account.pending = PendingInJournal(disk);
  for (Breach& breach : torvin::testing::SequenceBreaches(account)) gathered.breaches.push_back(std::move(breach));
  return gathered;
}

struct ShardTally {
  int sequences = 0;
  int requests = 0;
  int delivered = 0;
  int refreshesRefused = 0;
  std::vector<std::uint32_t> notStarted;  // seeds whose later run could not start serving
};

void RunOne(std::uint32_t seed, bool tellStory, ShardTally& tally) {
  SCOPED_TRACE("soak sequence seed " + std::to_string(seed) + " (replay: TORVIN_SOAK_SEQUENCE=" + std::to_string(seed) +
               ")");
  const SequencePlan plan = DrawSequence(seed);
  const Gathered gathered = RunSequence(plan);
  ++tally.sequences;
  tally.requests += static_cast<int>(gathered.account.requests.size());
  tally.delivered += static_cast<int>(gathered.account.delivered.size());
  tally.refreshesRefused += gathered.refreshesRefused;
  if (gathered.notStarted) tally.notStarted.push_back(seed);
  bool failed = false;
  for (const Breach& breach : gathered.breaches) {
    failed = true;
    ADD_FAILURE() << "seed " << seed << ": invariant " << InvariantName(breach.rule) << ": " << breach.what;
  }
  if (failed || tellStory) {
    std::ostringstream story;
    for (const std::string& line : gathered.story) story << "  " << line << "\n";
    std::cout << "soak sequence seed " << seed << ":\n" << story.str();
  }
  if (tellStory) {
    for (const DeliveredMail& mail : gathered.account.delivered) {
      std::string to;
      for (const std::string& name : mail.to) to += (to.empty() ? "" : ", ") + name;
      std::cout << "  delivered \"" << mail.subject << "\" to " << to << "\n";
    }
    for (const torvin::testing::ServedLine& line : gathered.account.served) {
      std::string names;
      for (const std::string& name : line.requesters) names += (names.empty() ? "" : ", ") + name;
      std::cout << "  served.csv: " << line.kind << "," << names << "," << line.item << "," << line.outcome << ","
                << line.subject << "\n";
    }
    for (const PendingRequest& request : gathered.account.pending) {
      std::cout << "  pending: " << request.who << " - " << request.what << "\n";
    }
  }
}

class RandomSequences : public ::testing::TestWithParam<int> {};

TEST_P(RandomSequences, KeepTheServingInvariants) {
  const long replay = EnvNumber("TORVIN_SOAK_SEQUENCE", 0);
  const long perShard = EnvNumber("TORVIN_SOAK_PER_SHARD", kSequencesPerShard);
  const long first = EnvNumber("TORVIN_SOAK_FIRST", 1);
  ShardTally tally;
  if (replay > 0) {
    if (GetParam() != 0) GTEST_SKIP() << "replaying seed " << replay << " in the first shard";
    RunOne(static_cast<std::uint32_t>(replay), true, tally);
  } else {
    const long from = first + GetParam() * perShard;
    for (long seed = from; seed < from + perShard; ++seed) RunOne(static_cast<std::uint32_t>(seed), false, tally);
  }
  std::cout << "soak shard " << GetParam() << ": " << tally.sequences << " sequences, " << tally.requests
            << " requests taken, " << tally.delivered << " mails delivered, " << tally.refreshesRefused
            << " start-up refreshes that made no catalogue twice with their first answer\n";
  if (!tally.notStarted.empty()) {
    std::cout << "  no catalogue after a restart in " << tally.notStarted.size() << " sequences, seeds";
    for (std::size_t i = 0; i < tally.notStarted.size() && i < 12; ++i) std::cout << " " << tally.notStarted[i];
    std::cout << "\n";
  }
  // A soak whose chatters are never served proves nothing.
  if (replay == 0) {
    EXPECT_GT(tally.delivered, tally.sequences);
  }
}

INSTANTIATE_TEST_SUITE_P(Shards, RandomSequences, ::testing::Range(0, kShards));

}  // namespace
}  // namespace torvin::testing
