#pragma once

// What one seeded sequence of runs does: the room's requests and, at random moments, what the
// operator, the line, the client's program and the machine do to the server. Drawn once from the
// seed, before anything runs, so that a seed names the same sequence on every machine.

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "core/util/Time.h"

namespace torvin::testing {

inline constexpr int kSoakMails = 8;
inline constexpr int kSoakChatters = 5;

inline std::string SoakChatter(int i) { return "Chatter" + std::string(1, static_cast<char>('A' + i)); }
inline std::string SoakSubject(int i) { return "Mail " + std::to_string(i); }

// When something happens in a run: at a moment after serving began, or a moment after the
// client delivered its n-th mail to a chatter (the boundary of a forward, where faults hurt most).
struct Moment {
  Micros at = 0;
  std::optional<int> afterDelivery;
};

enum class Happening {
  SignOff,      // the line drops
  Kill,         // the client's program ends at once
  CloseFolder,  // the operator closes "Incoming/Saved Mail"
  Silence,      // the client stops handling its messages for a while
  StopStart,    // the operator stops, perhaps changes the folder and refreshes, and starts again
  Refresh,      // the operator stops, refreshes (answering the old lists' question) and starts
};

struct Event {
  Moment when;
  Happening what = Happening::SignOff;
  // Sign-offs and kills: the operator signs on again (or starts the client and signs on) this
  // long after, or never. Silences: how long.
  std::optional<Micros> length;
  // Stop/start: how the folder changes while stopped (none, a new mail, a report to itself, a
  // mail deleted) and whether the operator refreshes before starting again.
  int folderChange = 0;
  bool refreshes = false;
  bool reuseOldLists = false;
};

enum class Ask { Mail, List, Find };

struct Asking {
  Micros at = 0;
  int chatter = 0;
  Ask ask = Ask::Mail;
  int number = 0;  // the mail, or the mail whose subject a find searches for
};

// How a run ends: the power is cut (and the next run starts on the same files), the operator
// chooses Exit, or closes the main window.
enum class Ending { PowerCut, Exit, Close };

struct RunPlan {
  Micros length = 0;
  std::vector<Asking> asks;
  std::vector<Event> events;
  Ending ending = Ending::Exit;
  Moment endAt;                // a power cut, Exit or close in the middle of the run
  bool endsEarly = false;      // else at its end, after a quiet hour
  bool refreshFirst = true;    // else the folder is taken as the catalogue as it stands
  bool reuseOldLists = false;  // the refresh's answer about old lists
  int folderChangeBefore = 0;  // how the folder changed while the machine was off
};

struct SequencePlan {
  std::uint32_t seed = 0;
  std::vector<RunPlan> runs;
  int aolRestart = 0;       // "AOLRestart": the client is restarted after so many mails (0: off)
  bool finds = false;       // "Enable Finds"
  std::optional<int> dead;  // a chatter who cannot receive mail
};

class PlanDraw {
 public:
  explicit PlanDraw(std::uint32_t seed) : random_(seed) {}

  int Uniform(int low, int high) {
    return low + static_cast<int>(random_() % static_cast<std::uint64_t>(high - low + 1));
  }
  bool Chance(int percent) { return Uniform(1, 100) <= percent; }
  Micros Between(Micros low, Micros high) {
    return high <= low ? low : low + static_cast<Micros>(random_() % static_cast<std::uint64_t>(high - low));
  }
  Moment AnyMoment(Micros length) {
    Moment moment;
    if (Chance(50)) {
      moment.afterDelivery = Uniform(1, 4);
      moment.at = Between(0, Millis(1500));
    } else {
      moment.at = Between(Seconds(20), length);
    }
    return moment;
  }

 private:
  std::mt19937_64 random_;
};

inline SequencePlan DrawSequence(std::uint32_t seed) {
  PlanDraw draw(seed);
  SequencePlan plan;
  plan.seed = seed;
  plan.aolRestart = draw.Chance(40) ? draw.Uniform(2, 4) : 0;
  plan.finds = draw.Chance(40);
  if (draw.Chance(30)) plan.dead = draw.Uniform(0, kSoakChatters - 1);
  const int runs = draw.Chance(45) ? draw.Uniform(2, 3) : 1;
  for (int r = 0; r < runs; ++r) {
    RunPlan run;
    run.length = draw.Between(Seconds(8 * 60), Seconds(20 * 60));
    run.refreshFirst = r > 0 || draw.Chance(40);
    run.reuseOldLists = draw.Chance(50);
    if (r > 0) run.folderChangeBefore = draw.Chance(50) ? draw.Uniform(1, 3) : 0;
    for (int i = draw.Uniform(4, 12); i > 0; --i) {
      Asking asking;
      asking.at = draw.Between(Seconds(5), run.length);
      asking.chatter = draw.Uniform(0, kSoakChatters - 1);
      const int kind = draw.Uniform(1, 100);
      asking.ask = kind <= 12 ? Ask::List : kind <= 20 && plan.finds ? Ask::Find : Ask::Mail;
      asking.number = draw.Uniform(0, kSoakMails - 1);
      run.asks.push_back(asking);
    }
    for (int i = draw.Uniform(0, 3); i > 0; --i) {
      Event event;
      event.when = draw.AnyMoment(run.length);
      event.what = static_cast<Happening>(draw.Uniform(0, 5));
      if (event.what == Happening::SignOff || event.what == Happening::Kill) {
        if (draw.Chance(80)) event.length = draw.Between(Seconds(2), Seconds(180));
      }
      if (event.what == Happening::Silence) event.length = draw.Between(Seconds(5), Seconds(240));
      event.folderChange = event.what == Happening::StopStart && draw.Chance(60) ? draw.Uniform(1, 3) : 0;
      event.refreshes = event.what == Happening::Refresh || (event.what == Happening::StopStart && draw.Chance(60));
      event.reuseOldLists = draw.Chance(50);
      run.events.push_back(event);
    }
    const bool last = r + 1 == runs;
    run.ending = !last ? Ending::PowerCut : draw.Chance(50) ? Ending::Exit : Ending::Close;
    run.endsEarly = !last || draw.Chance(50);
    run.endAt = draw.AnyMoment(run.length);
    plan.runs.push_back(run);
  }
  return plan;
}

}  // namespace torvin::testing
