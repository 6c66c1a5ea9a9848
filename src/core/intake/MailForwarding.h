#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "control/ServerContext.h"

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

enum class ForwardResult {
  Sent,       // the client took the mail and its window closed
  Dead,       // the client took the mail, and its alert named recipients who cannot receive mail
  SignedOff,  // the client was found signed off before the mail went out
  Failed,     // the client's windows did not come in time, or it never answered the send; nothing was sent
  Unknown,    // the client stopped answering after the send and did not answer again: the mail may
              // have left, so it is neither counted nor sent again
};

// What became of a forward, and the greeting written into it (the notice says it).
struct Forwarded {
  ForwardResult result = ForwardResult::Failed;
  std::string greeting;
};

// Forwarding one open flashmail item through the client's read and forward windows, and the
// room's notice about it.
class MailForwarding {
 public:
  // `greetings` gives the chat messages, the first one first.
  MailForwarding(ServerContext& ctx, RandomNumbers& random, std::function<std::vector<std::string>()> greetings);

  // Says "Sending Mail" in the status line (holding back the chat output) and gives the subject
  // of flashmail item `index`, as the folder lists it, for the caller to check against the
  // catalogue; empty when there is no such item.
  std::string PrepareMailForSend(int index);

  // Forwards the mail being opened in a read window as `mail` says, answers the client's alert
  // when it cannot deliver and closes the mail windows. Only a read window and a forward window
  // of `mail.subject` are used: a window of another mail, come late from an earlier try, is closed,
  // never sent in its place. `settling` begins as the send is pressed: from there the caller
  // accounts for the mail before it ends the section.
  Forwarded ForwardMail(const ForwardRequest& mail, EventLoop::Settling& settling);

  // After a forward that went out (Sent or Dead): queues the mail's notice, if it has one, with
  // the forward's greeting or "Is Dead!", takes the pause of the chosen speed and shows the
  // server idle.
  void Announce(const ForwardRequest& mail, const Forwarded& forwarded);

 private:
  // The client's windows of one forward, as its steps find them.
  struct ForwardWindows {
    Hwnd read = 0;         // the read-mail window of the mail
    Hwnd forwardIcon = 0;  // its forward icon
    Hwnd send = 0;         // the forward window, where the mail is written and sent
    Hwnd to = 0;
    Hwnd subject = 0;
    Hwnd text = 0;
  };
  // What a step of the forward leaves: nothing when the forward goes on, else the result it ends with.
  using StepEnd = std::optional<ForwardResult>;

  // The steps of ForwardMail, in order.
  StepEnd AwaitReadWindow(ForwardWindows& windows, const std::string& subject);
  // Closes whatever the read window opened over it and presses its forward icon.
  StepEnd PressForward(ForwardWindows& windows);
  StepEnd AwaitForwardWindow(ForwardWindows& windows);
  // The fields once they are all there; a forward window of another mail is closed and the
  // forward has Failed.
  StepEnd AwaitForwardFields(ForwardWindows& windows, const std::string& subject);
  // Writes the subject without its "Fwd: ", the recipients and the body; the greeting drawn.
  std::string FillForward(const ForwardWindows& windows, const std::string& recipients, const std::string& body);
  StepEnd PressBeforeSend(const ForwardWindows& windows);
  // Says the first line of the chat queue, if any, while the forward is open.
  void SayNextChatLine();
  // Presses send and waits for the client's answer. A client that fell silent meanwhile is waited
  // for and asked again; a mail never answered is Failed, or Unknown when the client never
  // answered again.
  StepEnd Send(const ForwardWindows& windows, EventLoop::Settling& settling);
  // Answers the client's alert and closes the mail windows. Whether the alert named a
  // recipient who cannot receive mail.
  bool Finish();

  // SignedOff when the client is signed off, else Failed, saying that `what` did not come when
  // the wait for it ran out (and nothing when the program is ending).
  ForwardResult GaveUp(WaitOutcome outcome, const char* what);
  void PostEscape();
  // A greeting from the chat messages, kept as the last one (`Message`); the last one again when
  // there are none.
  std::string DrawGreeting();
  void QueueNotice(const ForwardNotice& notice, bool dead, const std::string& greeting);

  ServerContext& ctx_;
  RandomNumbers& random_;
  std::function<std::vector<std::string>()> greetings_;
};

}  // namespace torvin
