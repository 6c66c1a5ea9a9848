#include "core/serving/MailForwarding.h"

#include <limits>

#include "core/control/ChatLines.h"
#include "core/intake/Entries.h"
#include "core/util/Text.h"

namespace torvin {

std::string MailBody(const MainState& state, std::string_view titleTail, std::string_view trailer) {
  std::string body = "\r" + state.Ascii + kMailTitle;
  body += titleTail;
  body += "\r\r";
  // Without a download page, no address is named.
  if (!state.DownloadPage.empty()) body += "Download The Latest Copy At " + state.DownloadPage + "\r\r";
  body += state.MMessage.Text();
  if (!trailer.empty()) {
    body += "\r\r";
    body += trailer;
  }
  return body;
}

int RandomNumbers::RandomNumber(int n) {
  if (n <= 1) return 1;
  // Rejection keeps every value equally likely and the sequence the same on every platform.
  const std::uint64_t range = static_cast<std::uint64_t>(n);
  const std::uint64_t limit =
      std::numeric_limits<std::uint64_t>::max() - std::numeric_limits<std::uint64_t>::max() % range;
  std::uint64_t draw = 0;
  do {
    draw = generator_();
  } while (draw >= limit);
  return static_cast<int>(draw % range) + 1;
}

MailForwarding::MailForwarding(ServerContext& ctx, RandomNumbers& random,
                               std::function<std::vector<std::string>()> greetings)
    : ctx_(ctx), random_(random), greetings_(std::move(greetings)) {}

std::string MailForwarding::PrepareMailForSend(int index) {
  ctx_.state.SetStatus(Activity::SendingMail);
  return ctx_.aol.mailbox.FlashmailSubject(index);
}

namespace {

// The server's side of one forward's stages.
class ServerForwardEvents final : public ForwardEvents {
 public:
  ServerForwardEvents(ServerContext& ctx, EventLoop::Settling& settling, std::function<std::string()> drawGreeting)
      : ctx_(ctx), settling_(settling), drawGreeting_(std::move(drawGreeting)) {}

  void Filled() override { greeting = drawGreeting_(); }
  void WhileOpen() override {
    if (!ctx_.state.chatQueue.Empty()) SayFirstChatLine(ctx_.state, ctx_.aol.room, ctx_.loop);
  }
  void SendPressing() override {
    ctx_.record.SendPressed();
    settling_.Begin();
  }

  std::string greeting;

 private:
  ServerContext& ctx_;
  EventLoop::Settling& settling_;
  std::function<std::string()> drawGreeting_;
};

}  // namespace

Forwarded MailForwarding::ForwardMail(const ForwardRequest& mail, EventLoop::Settling& settling) {
  ServerForwardEvents events(ctx_, settling, [this] { return DrawGreeting(); });
  const ForwardResult result = ctx_.aol.mailbox.Forward({mail.subject, mail.recipients, mail.body}, events);
  if (result != ForwardResult::Sent && result != ForwardResult::Dead) return {result, {}};
  return {result, std::move(events.greeting)};
}

void MailForwarding::Announce(const ForwardRequest& mail, const Forwarded& forwarded) {
  if (mail.notice) QueueNotice(*mail.notice, forwarded.result == ForwardResult::Dead, forwarded.greeting);
  if (ctx_.state.Speed > 0) ctx_.loop.Pause(ctx_.state.Speed);
  ctx_.state.SetStatus(Activity::Idle);
}

std::string MailForwarding::DrawGreeting() {
  const std::vector<std::string> greetings = greetings_ ? greetings_() : std::vector<std::string>{};
  const int n = static_cast<int>(greetings.size());
  if (n < 1) return ctx_.state.Message;
  // Item 0 when the draw gives n, item r otherwise: each has the chance 1/n.
  const int r = random_.RandomNumber(n);
  ctx_.state.Message = greetings[r == n ? 0 : static_cast<std::size_t>(r)];
  return ctx_.state.Message;
}

void MailForwarding::QueueNotice(const ForwardNotice& notice, bool dead, const std::string& greeting) {
  if (!ctx_.menu.EnableNotify.checked) return;
  std::string line = notice.requesters + " [" + StripSpaces(notice.number) + "] ";
  line += dead ? std::string("Is Dead!") : greeting;
  ctx_.state.chatQueue.Append(std::move(line));
}

}  // namespace torvin
