/*
 * Makes the room's other members act, from a fixed script or as a random crowd. Script schedules
 * its whole list at once, while Crowd keeps a single action pending: Act performs one and then
 * schedules the next. Crowd takes its random choices from one generator, so adding, removing or
 * moving a draw changes what follows for a given seed.
 */
#include "sim/Chatters.h"

#include <algorithm>

#include "sim/AolClient.h"

namespace torvin::sim {

void Script(AolClient& client, const std::vector<ChatterAction>& actions) {
  for (const auto& action : actions) {
    // The action is copied because the caller's list may be gone when it runs; the client is held
    // by reference and must still exist then.
    client.At(action.at, [&client, action] {
      switch (action.kind) {
        case ChatterAction::Kind::Say:
          client.Say(action.name, action.text);
          break;
        case ChatterAction::Kind::Join:
          client.Join(action.name);
          break;
        case ChatterAction::Kind::Leave:
          client.Leave(action.name);
          break;
      }
    });
  }
}

namespace {
const char* const kFirst[] = {"Dark", "Sweet", "Cyber", "Lil", "Mad", "Cool", "Wild", "Star", "Neo", "Ice"};
const char* const kSecond[] = {"Angel", "Kid", "Wolf", "Girl", "Dude", "Rider", "Fox", "Blade", "Babe", "Punk"};
const char* const kSmallTalk[] = {"hi all", "lol", "anyone here?", "brb", "wb", "thx", "sup", "this room rocks"};
}  // namespace

Crowd::Crowd(AolClient& client, CrowdOptions options)
    : client_(client), options_(std::move(options)), random_(options_.seed), pool_(options_.names) {
  // Given names are used as they are, since wanted is then 0. The generated parts allow 10 * 10 *
  // 99 = 9900 different names.
  const int wanted = pool_.empty() ? std::max(1, options_.poolSize) : 0;
  while (static_cast<int>(pool_.size()) < wanted) {
    std::string name = std::string(kFirst[Uniform(0, 9)]) + kSecond[Uniform(0, 9)] + std::to_string(Uniform(1, 99));
    if (std::find(pool_.begin(), pool_.end(), name) == pool_.end()) pool_.push_back(name);
  }
  lastLine_.assign(pool_.size(), "");
}

int Crowd::Uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

void Crowd::Start() { ScheduleNext(std::max(options_.start, client_.core().Now())); }

void Crowd::ScheduleNext(Micros after) {
  // The distribution takes a rate, the inverse of the mean gap; the lower bound of 1 avoids
  // dividing by zero.
  std::exponential_distribution<double> gap(1.0 / static_cast<double>(std::max<Micros>(1, options_.meanGap)));
  const Micros when = after + static_cast<Micros>(gap(random_));
  // This ends the crowd: with nothing scheduled, Act is not called again to continue the chain.
  if (when > options_.until) return;
  client_.At(when, [this] { Act(); });
}

std::string Crowd::Command() {
  const std::string prefix = "/" + options_.handle + " ";
  // Ten equal draws set the mix: 20% lists, 30% single mails, 10% each for ranges, searches and
  // status, and 20% small talk.
  switch (Uniform(0, 9)) {
    case 0:
    case 1:
      return prefix + "send list";
    case 2:
    case 3:
    case 4:
      return prefix + "send " + std::to_string(Uniform(0, options_.maxMailNumber));
    case 5: {
      // The end is capped at the highest number: with a maximum of 100, a start of 95 and a width
      // of 10 give "95-100".
      const int from = Uniform(0, options_.maxMailNumber);
      return prefix + "send " + std::to_string(from) + "-" +
             std::to_string(std::min(options_.maxMailNumber, from + Uniform(1, std::max(1, options_.maxRange))));
    }
    case 6:
      return prefix + "find " +
             options_.findTexts[static_cast<size_t>(Uniform(0, static_cast<int>(options_.findTexts.size()) - 1))];
    case 7:
      return prefix + "send status";
    default:
      return kSmallTalk[Uniform(0, 7)];
  }
}

void Crowd::Act() {
  const size_t who = static_cast<size_t>(Uniform(0, static_cast<int>(pool_.size()) - 1));
  const std::string& name = pool_[who];
  const bool here = client_.room().HasMember(name);
  const int roll = Uniform(0, 99);
  // An absent chatter spends its turn joining. For one present, a repeatChance of 0.1 makes rolls
  // 0 to 4 leave, 5 to 14 repeat the last line if there is one, and the rest say something new.
  if (!here) {
    client_.Join(name);
  } else if (roll < 5) {
    client_.Leave(name);
  } else if (roll < 5 + static_cast<int>(options_.repeatChance * 100) && !lastLine_[who].empty()) {
    client_.Say(name, lastLine_[who]);
  } else {
    lastLine_[who] = Command();
    client_.Say(name, lastLine_[who]);
  }
  ScheduleNext(client_.core().Now());
}

}  // namespace torvin::sim
