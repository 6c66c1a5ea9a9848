#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "core/aol/Forward.h"
#include "core/control/ServerContext.h"

namespace torvin {

// The title every mail the server sends carries after the decoration.
inline constexpr const char* kMailTitle = " Torvin' Server v2.5 \u2022 Vyre";

// The body of a mail the server sends: a carriage return, the decoration, the title and
// `titleTail`, the download line, the mail message, and `trailer` when there is one.
std::string MailBody(const MainState& state, std::string_view titleTail, std::string_view trailer = {});

// The greeting draw. One generator, seeded once, so that a run can be repeated with its seed;
// every draw comes from it.
class RandomNumbers {
 public:
  explicit RandomNumbers(std::uint64_t seed) : generator_(seed) {}
  // A whole number from 1 to n, each equally likely; 1 when n is below 1.
  int RandomNumber(int n);

 private:
  std::mt19937_64 generator_;
};

// The room's notice of a requested mail: its requesters (names separated by ", ") and its number
// as they typed it. A catalogue mail has none.
struct ForwardNotice {
  std::string requesters;
  std::string number;
};

// One forward: the mail by its subject as the folder lists it, to whom (names separated by
// ", "), with what body, and the notice to say once it has gone out.
struct ForwardRequest {
  std::string subject;
  std::string recipients;
  std::string body;
  std::optional<ForwardNotice> notice;
};

// What became of a forward, and the greeting written into it (the notice says it).
struct Forwarded {
  ForwardResult result = ForwardResult::Failed;
  std::string greeting;
};

// Forwarding one open flashmail item for the server: the mailbox's forward, with the greeting drawn,
// a chat line said while the forward is open, the press of its send on the record first, and the
// room's notice about it.
class MailForwarding {
 public:
  // `greetings` gives the chat messages, the first one first.
  MailForwarding(ServerContext& ctx, RandomNumbers& random, std::function<std::vector<std::string>()> greetings);

  // Says "Sending Mail" in the status line (holding back the chat output) and gives the subject
  // of flashmail item `index`, as the folder lists it, for the caller to check against the
  // catalogue; empty when there is no such item.
  std::string PrepareMailForSend(int index);

  // Forwards the mail being opened in a read window as `mail` says (Mailbox::Forward). Just
  // before its send is pressed the serving record hears of it and `settling` begins: from there
  // the caller accounts for the mail before it ends the section, and never tries it again.
  Forwarded ForwardMail(const ForwardRequest& mail, EventLoop::Settling& settling);

  // After a forward that went out (Sent or Dead): queues the mail's notice, if it has one, with
  // the forward's greeting or "Is Dead!", takes the pause of the chosen speed and shows the
  // server idle.
  void Announce(const ForwardRequest& mail, const Forwarded& forwarded);

 private:
  // A greeting from the chat messages, kept as the last one (`Message`); the last one again when
  // there are none.
  std::string DrawGreeting();
  void QueueNotice(const ForwardNotice& notice, bool dead, const std::string& greeting);

  ServerContext& ctx_;
  RandomNumbers& random_;
  std::function<std::vector<std::string>()> greetings_;
};

}  // namespace torvin
