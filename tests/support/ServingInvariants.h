#pragma once

// What must hold after any run of the server, whatever happened in it: every mail forwarded for a
// request is the mail the catalogue lists under the number asked for, and every notice of a sent
// mail in the room is backed by a mail that was delivered. Shared by the scenario tests and the
// soak; each gives the run's delivered mails and the server's room lines (without decoration).

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/catalogue/CatalogueSubjects.h"
#include "core/control/Request.h"
#include "core/control/ServingRecord.h"
#include "core/util/Text.h"
#include "support/ServedCsv.h"

namespace torvin::testing {

struct DeliveredMail {
  std::vector<std::string> to;
  std::string subject;
  std::string body;
};

namespace invariants {

// The mail number a forward's title names ("... Vyre -  5" on the body's first title line), or -1
// for a mail that is no forward of a requested mail (a list, find results).
inline int ForwardedNumber(const std::string& body) {
  const std::string title = "Vyre - ";
  const std::size_t at = body.find(title);
  if (at == std::string::npos) return -1;
  const std::size_t end = body.find('\r', at);
  const std::string rest =
      body.substr(at + title.size(), end == std::string::npos ? std::string::npos : end - at - title.size());
  const std::size_t digits = rest.find_first_not_of(' ');
  if (digits == std::string::npos || rest.find_first_not_of("0123456789", digits) != std::string::npos) return -1;
  return std::stoi(rest.substr(digits));
}

inline std::vector<std::string> Names(const std::string& list) {
  std::vector<std::string> names;
  std::size_t from = 0;
  for (;;) {
    const std::size_t comma = list.find(',', from);
    std::string name = list.substr(from, comma == std::string::npos ? std::string::npos : comma - from);
    const std::size_t first = name.find_first_not_of(' ');
    if (first != std::string::npos) names.push_back(ToLower(name.substr(first)));
    if (comma == std::string::npos) return names;
    from = comma + 1;
  }
}

inline bool Delivered(const std::vector<DeliveredMail>& mails, const std::string& who, const std::string& subject) {
  for (const DeliveredMail& mail : mails) {
    if (mail.subject != subject) continue;
    for (const std::string& to : mail.to) {
      if (ToLower(to) == who) return true;
    }
  }
  return false;
}

}  // namespace invariants

// The breaches of the two rules, in words; empty when the run kept them. `catalogue` holds the
// subjects of the mails by number (`List5`); `said` the server's room lines without decoration;
// `chatters` the names of everyone else who spoke in the room: a notice names only them.
inline std::vector<std::string> ServingInvariantBreaches(const std::vector<std::string>& catalogue,
                                                         const std::vector<DeliveredMail>& mails,
                                                         const std::vector<std::string>& said,
                                                         const std::vector<std::string>& chatters) {
  const auto isChatter = [&](const std::string& name) {
    for (const std::string& chatter : chatters) {
      if (ToLower(chatter) == name) return true;
    }
    return false;
  };
  std::vector<std::string> breaches;
  for (const DeliveredMail& mail : mails) {
    const int number = invariants::ForwardedNumber(mail.body);
    if (number < 0) continue;
    const bool listed = number < static_cast<int>(catalogue.size());
    if (!listed || catalogue[static_cast<std::size_t>(number)] != mail.subject) {
      breaches.push_back("mail " + std::to_string(number) + " was forwarded as \"" + mail.subject +
                         "\", but the lists say \"" +
                         (listed ? catalogue[static_cast<std::size_t>(number)] : std::string("(no such mail)")) + "\"");
    }
  }
  // A notice reads "names [number] greeting"; the dead and the dropped are no claim of a mail sent.
  for (const std::string& line : said) {
    const std::size_t open = line.find(" [");
    const std::size_t close = open == std::string::npos ? std::string::npos : line.find("] ", open);
    if (close == std::string::npos) continue;
    const std::string number = line.substr(open + 2, close - open - 2);
    if (number.empty() || number.find_first_not_of("0123456789") != std::string::npos) continue;
    const std::vector<std::string> names = invariants::Names(line.substr(0, open));
    bool notice = !names.empty();
    for (const std::string& name : names) notice = notice && isChatter(name);
    if (!notice) continue;
    // A find's reply reads "name [count] Results For [text] Were Sent": no mail number.
    const std::string outcome = ToLower(line.substr(close + 2));
    if (outcome == "is dead!" || outcome == "could not be sent!" || outcome.rfind("results for [", 0) == 0) continue;
    const std::size_t n = static_cast<std::size_t>(std::stoul(number));
    if (n >= catalogue.size()) {
      breaches.push_back("\"" + line + "\" names a mail the lists do not hold");
      continue;
    }
    for (const std::string& who : names) {
      if (!invariants::Delivered(mails, who, catalogue[n])) {
        breaches.push_back("\"" + line + "\" was said, but " + who + " was never mailed \"" + catalogue[n] + "\"");
      }
    }
  }
  return breaches;
}

// --- What a whole sequence of runs must account for ---
//
// A sequence is one or more runs of the server on the same files (a run the power cut off, then
// the run that started again on its journal), with the room's chatters, the client's deliveries,
// the log of served requests and the stored totals gathered across them.

// The rules a sequence keeps, numbered as the soak names them.
enum class Invariant {
  AsAskedFor = 1,  // every forwarded mail is the one its requesters asked for by subject
  NotTwice,        // no request is delivered twice
  EndedOnce,       // every request ends in exactly one line of served.csv, or is still pending
  TotalsCounted,   // the stored totals are the mails and lists delivered, as counted
  NoticeBacked,    // every "sent!" notice has its mail
  RunEnds,         // the run ends
  StatusTruthful,  // no status claims work while the client is signed off or gone
};

inline const char* InvariantName(Invariant rule) {
  switch (rule) {
    case Invariant::AsAskedFor:
      return "1 as asked for";
    case Invariant::NotTwice:
      return "2 not twice";
    case Invariant::EndedOnce:
      return "3 ended once";
    case Invariant::TotalsCounted:
      return "4 totals counted";
    case Invariant::NoticeBacked:
      return "5 notice backed";
    case Invariant::RunEnds:
      return "6 run ends";
    case Invariant::StatusTruthful:
      return "7 status truthful";
  }
  return "?";
}

struct Breach {
  Invariant rule;
  std::string what;
};

// A request the server took into one of its queues: who asked (lower-cased), its kind, what was
// asked as the entry holds it (the number as typed, "list", the search text), and for a mail the
// subject the catalogue listed at that number at that moment.
struct TakenRequest {
  std::string who;
  RequestKind kind = RequestKind::Mail;
  std::string what;
  std::string subject;
};

// A request still waiting when the sequence ended: in a queue, or taken by a step whose mail had
// not left.
struct PendingRequest {
  std::string who;
  RequestKind kind = RequestKind::Mail;
  std::string what;
  std::string subject;  // for a mail, the subject asked for, when the journal keeps it
};

struct StoredTotals {
  long long mails = 0;  // "Mails"
  long long lists = 0;  // "Mails2"
};

struct SequenceAccount {
  std::string serverName;  // the client's own screen name: mail to it is no delivery to a chatter
  std::vector<TakenRequest> requests;
  std::vector<DeliveredMail> delivered;
  std::vector<std::string> said;  // the server's room lines, undecorated
  std::vector<ServedLine> served;
  std::vector<PendingRequest> pending;
  StoredTotals before;  // stored when the sequence began
  StoredTotals after;   // stored when it ended
};

namespace invariants {

// A find's results are mailed under this title, after the server's own.
inline constexpr const char* kFindTitle = "Vyre - Find ";

enum class MailKind { Forward, List, FindResults };

inline MailKind KindOfMail(const DeliveredMail& mail) {
  if (IsCatalogueMail(mail.subject)) return MailKind::List;
  if (mail.subject.find(kFindTitle) != std::string::npos) return MailKind::FindResults;
  return MailKind::Forward;
}

inline const char* LineKindOf(MailKind kind) {
  switch (kind) {
    case MailKind::Forward:
      return "mail";
    case MailKind::List:
      return "list";
    case MailKind::FindResults:
      return "find";
  }
  return "?";
}

// The chatters a mail reached, lower-cased; the server's own name is none.
inline std::vector<std::string> ChattersReached(const DeliveredMail& mail, const std::string& serverName) {
  std::vector<std::string> names;
  for (const std::string& to : mail.to) {
    if (ToLower(to) != ToLower(serverName)) names.push_back(ToLower(to));
  }
  return names;
}

inline bool Holds(const std::vector<std::string>& names, const std::string& name) {
  for (const std::string& each : names) {
    if (each == name) return true;
  }
  return false;
}

// The line of served.csv that settled a delivered mail: of its kind and subject (a lists line
// names a subject only when its outcome stays unknown), the same requesters, else any shared.
// `taken`: lines already matched to earlier deliveries, passed over, so that two requests for the
// same mail by the same chatter are matched each to its own line, in order.
inline const ServedLine* LineOfDelivery(const std::vector<ServedLine>& served, const DeliveredMail& mail,
                                        const std::vector<std::string>& reached,
                                        const std::vector<const ServedLine*>& taken = {}) {
  const MailKind kind = KindOfMail(mail);
  // A list's line names the list when its step ended on it: such a line is this delivery's before
  // one that names no list.
  if (kind == MailKind::List) {
    for (const ServedLine& line : served) {
      if (line.kind != LineKindOf(kind) || line.subject != mail.subject) continue;
      if (std::find(taken.begin(), taken.end(), &line) != taken.end()) continue;
      for (const std::string& who : reached) {
        if (Holds(line.requesters, who)) return &line;
      }
    }
  }
  const ServedLine* shared = nullptr;
  for (const ServedLine& line : served) {
    if (line.kind != LineKindOf(kind)) continue;
    if (std::find(taken.begin(), taken.end(), &line) != taken.end()) continue;
    // A lists step of a catalogue without lists names none, and sent none.
    if (kind == MailKind::List && line.item.empty()) continue;
    if (kind != MailKind::List && line.subject != mail.subject) continue;
    if (kind == MailKind::List && !line.subject.empty() && line.subject != mail.subject) continue;
    bool all = line.requesters.size() == reached.size();
    bool any = false;
    for (const std::string& who : reached) {
      const bool held = Holds(line.requesters, who);
      all = all && held;
      any = any || held;
    }
    if (all) return &line;
    if (any && !shared) shared = &line;
  }
  return shared;
}

}  // namespace invariants

// How many sends the stored totals count: every forward and every find's results (for "Mails"),
// every list (for "Mails2") that reached a chatter, but for those whose line in served.csv says
// `unknown` (a send whose outcome stayed unknown is neither counted nor sent again); and every
// forward the client took but refused for each of its requesters (a `dead` line that no mail
// delivered stands for), since the server counts the forwards it made, whoever they reached (a
// lists step's line names how many lists it sent: "1-3").
inline StoredTotals CountedDeliveries(const std::vector<DeliveredMail>& delivered,
                                      const std::vector<ServedLine>& served, const std::string& serverName) {
  StoredTotals counted;
  std::vector<const ServedLine*> settledByDelivery;
  for (const DeliveredMail& mail : delivered) {
    const std::vector<std::string> reached = invariants::ChattersReached(mail, serverName);
    if (reached.empty()) continue;
    const ServedLine* line = invariants::LineOfDelivery(served, mail, reached, settledByDelivery);
    settledByDelivery.push_back(line);
    if (line && line->outcome == "unknown") continue;
    (invariants::KindOfMail(mail) == invariants::MailKind::List ? counted.lists : counted.mails) += 1;
  }
  for (const ServedLine& line : served) {
    if (line.outcome != "dead") continue;
    bool deliveredAny = false;
    for (const ServedLine* settled : settledByDelivery) deliveredAny = deliveredAny || settled == &line;
    if (deliveredAny) continue;
    if (line.kind == "list") {
      const std::size_t dash = line.item.find('-');
      counted.lists += dash == std::string::npos ? 1 : std::atoll(line.item.c_str() + dash + 1);
    } else {
      counted.mails += 1;
    }
  }
  return counted;
}

// The breaches of rules 1 to 5 by a sequence, in words; empty when it kept them.
inline std::vector<Breach> SequenceBreaches(const SequenceAccount& account) {
  using invariants::KindOfMail;
  using invariants::MailKind;
  std::vector<Breach> breaches;
  const auto add = [&](Invariant rule, std::string what) { breaches.push_back({rule, std::move(what)}); };

  // Rules 1 and 2: each mail reached only those who asked for it by its subject, and each chatter
  // no more often than the requests asked for it.
  std::map<std::pair<std::string, std::string>, int> asked;     // (who, subject or list) -> requests
  std::map<std::pair<std::string, std::string>, int> received;  // (who, subject) -> mails
  for (const TakenRequest& request : account.requests) {
    if (request.kind == RequestKind::Mail) ++asked[{request.who, request.subject}];
    if (request.kind == RequestKind::List) ++asked[{request.who, "list"}];
    if (request.kind == RequestKind::Find) ++asked[{request.who, std::string(invariants::kFindTitle) + request.what}];
  }
  for (const DeliveredMail& mail : account.delivered) {
    for (const std::string& who : invariants::ChattersReached(mail, account.serverName))
      ++received[{who, mail.subject}];
  }
  for (const auto& [key, mails] : received) {
    const auto& [who, subject] = key;
    DeliveredMail probe{{}, subject, {}};
    const MailKind kind = KindOfMail(probe);
    int requests = 0;
    if (kind == MailKind::Forward) {
      requests = asked.count(key) ? asked.at(key) : 0;
      if (requests == 0)
        add(Invariant::AsAskedFor, who + " was mailed \"" + subject + "\" but never asked for it by that subject");
    } else if (kind == MailKind::List) {
      requests = asked.count({who, "list"}) ? asked.at({who, "list"}) : 0;
    } else {
      for (const auto& [askedKey, count] : asked) {
        if (askedKey.first == who && subject.size() >= askedKey.second.size() &&
            subject.compare(subject.size() - askedKey.second.size(), std::string::npos, askedKey.second) == 0) {
          requests += count;
        }
      }
    }
    if (mails > requests && requests > 0) {
      add(Invariant::NotTwice, who + " was mailed \"" + subject + "\" " + std::to_string(mails) + " times for " +
                                   std::to_string(requests) + " request(s)");
    } else if (mails > requests && kind != MailKind::Forward) {
      add(Invariant::AsAskedFor, who + " was mailed \"" + subject + "\" but never asked for it");
    }
  }

  // Rule 3: a chatter's requests of one kind end in as many lines of served.csv as he made
  // requests, less those still pending; and no mail asked for ends in more lines than it was asked
  // for. A mail's line names the subject asked for when a mail went; one without (a request given
  // up) names only a number, which a renumbered catalogue may have changed, so it is counted
  // among the chatter's mail lines alone.
  using Tally = std::map<std::pair<std::string, std::string>, int>;  // (who, what) -> count
  Tally requests;                                                    // by kind: (who, "mail" / "list" / "find:" + text)
  Tally ended;
  Tally askedFor;  // mails by subject: (who, subject)
  Tally named;
  const auto kindKey = [](RequestKind kind, const std::string& what) {
    return kind == RequestKind::Find ? "find:" + what : std::string(RequestKindName(kind));
  };
  for (const TakenRequest& request : account.requests) {
    ++requests[{request.who, kindKey(request.kind, request.what)}];
    if (request.kind == RequestKind::Mail) ++askedFor[{request.who, request.subject}];
  }
  for (const PendingRequest& request : account.pending) ++ended[{request.who, kindKey(request.kind, request.what)}];
  for (const ServedLine& line : account.served) {
    for (const std::string& who : line.requesters) {
      const std::string key = line.kind == "find" ? "find:" + line.item : line.kind;
      ++ended[{who, key}];
      if (line.kind == "mail" && !line.subject.empty()) ++named[{who, line.subject}];
    }
  }
  for (const auto& [key, count] : ended) {
    if (requests.count(key) == 0) {
      add(Invariant::EndedOnce, "served.csv has " + key.second + " lines for " + key.first + ", who asked for none");
    }
  }
  for (const auto& [key, count] : requests) {
    const int settled = ended.count(key) ? ended.at(key) : 0;
    if (settled == count) continue;
    add(Invariant::EndedOnce, key.first + "'s " + std::to_string(count) + " " + key.second + " request(s) ended in " +
                                  std::to_string(settled) + " line(s) of served.csv or pending");
  }
  for (const auto& [key, count] : named) {
    const int wanted = askedFor.count(key) ? askedFor.at(key) : 0;
    if (count <= wanted) continue;
    add(Invariant::EndedOnce, key.first + " asked for \"" + key.second + "\" " + std::to_string(wanted) +
                                  " time(s), and " + std::to_string(count) + " lines of served.csv name it");
  }

  // Rule 4.
  const StoredTotals counted = CountedDeliveries(account.delivered, account.served, account.serverName);
  if (account.after.mails != account.before.mails + counted.mails) {
    add(Invariant::TotalsCounted, "\"Mails\" went from " + std::to_string(account.before.mails) + " to " +
                                      std::to_string(account.after.mails) + ", but " + std::to_string(counted.mails) +
                                      " mails were delivered and counted");
  }
  if (account.after.lists != account.before.lists + counted.lists) {
    add(Invariant::TotalsCounted, "\"Mails2\" went from " + std::to_string(account.before.lists) + " to " +
                                      std::to_string(account.after.lists) + ", but " + std::to_string(counted.lists) +
                                      " lists were delivered and counted");
  }

  // Rule 5: "names [n] greeting" names chatters who asked for mail n and got the mail they asked
  // for; the dead, the dropped and a find's replies claim no mail sent.
  for (const std::string& line : account.said) {
    const std::size_t open = line.find(" [");
    const std::size_t close = open == std::string::npos ? std::string::npos : line.find("] ", open);
    if (close == std::string::npos) continue;
    const std::string number = line.substr(open + 2, close - open - 2);
    if (number.empty() || number.find_first_not_of("0123456789") != std::string::npos) continue;
    const std::string outcome = ToLower(line.substr(close + 2));
    if (outcome == "is dead!" || outcome == "could not be sent!" || outcome.rfind("results for [", 0) == 0) continue;
    const std::vector<std::string> names = invariants::Names(line.substr(0, open));
    bool requesters = !names.empty();
    for (const std::string& who : names) {
      bool askedHere = false;
      for (const TakenRequest& request : account.requests)
        askedHere = askedHere || (request.who == who && request.kind == RequestKind::Mail);
      requesters = requesters && askedHere;
    }
    if (!requesters) continue;  // not a notice: a line that only looks like one
    for (const std::string& who : names) {
      bool backed = false;
      for (const TakenRequest& request : account.requests) {
        if (request.who != who || request.kind != RequestKind::Mail || request.what != number) continue;
        backed = backed || invariants::Delivered(account.delivered, who, request.subject);
      }
      if (!backed)
        add(Invariant::NoticeBacked,
            "\"" + line + "\" was said, but " + who + " was never mailed what mail " + number + " was when asked for");
    }
  }
  return breaches;
}

}  // namespace torvin::testing
