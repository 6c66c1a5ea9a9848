#pragma once

// What must hold after any run of the server, whatever happened in it: every mail forwarded for a
// request is the mail the catalogue lists under the number asked for, and every notice of a sent
// mail in the room is backed by a mail that was delivered. Shared by the scenario tests and the
// soak; each gives the run's delivered mails and the server's room lines (without decoration).

#include <cstddef>
#include <string>
#include <vector>

#include "util/Text.h"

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
  const std::string rest = body.substr(at + title.size(), end == std::string::npos ? std::string::npos : end - at - title.size());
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
      breaches.push_back("mail " + std::to_string(number) + " was forwarded as \"" + mail.subject + "\", but the lists say \"" +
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

}  // namespace torvin::testing
