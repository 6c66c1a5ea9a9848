#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "core/util/Time.h"

namespace torvin::sim {

class AolClient;

// A chatter's action at a given time.
struct ChatterAction {
  enum class Kind { Say, Join, Leave };
  Micros at = 0;
  Kind kind = Kind::Say;
  std::string name;
  std::string text;  // for Say
};

// Schedules scripted actions on the client's world.
void Script(AolClient& client, const std::vector<ChatterAction>& actions);

struct CrowdOptions {
  std::uint32_t seed = 1;
  std::string handle = "srv";      // the server's handle: commands read "/" + handle + " " + command
  std::vector<std::string> names;  // the pool of chatters; generated from the seed when empty
  int poolSize = 10;               // size of the generated pool
  Micros start = 0;                // first action no earlier than this
  Micros until = Seconds(3600);    // no action after this
  Micros meanGap = Seconds(15);    // mean time between two actions
  int maxMailNumber = 100;         // mail numbers asked for: 0 to this
  int maxRange = 10;               // widest range asked for
  double repeatChance = 0.1;       // a chatter says its last line again
  std::vector<std::string> findTexts = {"pic", "song", "story", "fun"};
};

// A seeded random crowd in the room: chatters join and leave, ask for the lists, for single mails
// and ranges, search and ask for the status, chat a little, and sometimes repeat themselves.
// The same seed gives the same crowd.
class Crowd {
 public:
  Crowd(AolClient& client, CrowdOptions options);
  Crowd(const Crowd&) = delete;
  Crowd& operator=(const Crowd&) = delete;

  // Schedules the crowd's actions from options.start on.
  void Start();
  const std::vector<std::string>& pool() const { return pool_; }

 private:
  void ScheduleNext(Micros after);
  void Act();
  std::string Command();
  int Uniform(int low, int high);

  AolClient& client_;
  CrowdOptions options_;
  std::mt19937 random_;
  std::vector<std::string> pool_;
  std::vector<std::string> lastLine_;  // per pool member
};

}  // namespace torvin::sim
