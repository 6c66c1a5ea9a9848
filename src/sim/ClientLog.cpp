/*
 * Takes in client events, hands each one to the listeners in the order they were added, and turns
 * single events into transcript lines. OfKind sees only what was kept, while Describe needs no
 * log, so a listener can format events that are never stored.
 */
#include "sim/ClientLog.h"

#include <cstdio>

namespace torvin::sim {

void ClientLog::Add(ClientEvent event) {
  // Once moved from, the argument no longer holds the event, so the listeners must get the stored
  // element; with keeping off nothing was moved and the argument itself serves.
  if (keep_) entries_.push_back(std::move(event));
  const ClientEvent& added = keep_ ? entries_.back() : event;
  for (const auto& listener : listeners_) listener(added);
}

// Returns copies, oldest first, so the result stays valid while the log grows.
std::vector<ClientEvent> ClientLog::OfKind(ClientEvent::Kind kind) const {
  std::vector<ClientEvent> found;
  for (const auto& event : entries_) {
    if (event.kind == kind) found.push_back(event);
  }
  return found;
}

namespace {
std::string Seconds(Micros at) {
  char buffer[32];
  // The cast comes before the division so that the fraction survives: 12.5 seconds prints as
  // "12.500".
  std::snprintf(buffer, sizeof buffer, "%.3f", static_cast<double>(at) / kMicrosPerSecond);
  return buffer;
}

std::string DescribeMail(const Mail& mail) {
  std::string text = "from " + mail.from + " to " + JoinNames(mail.to);
  if (!mail.cc.empty()) text += " cc " + JoinNames(mail.cc);
  text += " subject \"" + mail.subject + "\"";
  // Tests whether an index is present, not its value, so item 0 is named too.
  if (mail.forwardedIndex) text += " forwarded from item " + std::to_string(*mail.forwardedIndex);
  text += " body " + std::to_string(mail.body.size()) + " bytes";
  return text;
}
}  // namespace

std::string ClientLog::Describe(const ClientEvent& event) {
  using Kind = ClientEvent::Kind;
  const std::string at = Seconds(event.at) + " ";
  switch (event.kind) {
    case Kind::RoomLine:
      return at + "room " + event.who + ": " + event.text;
    case Kind::Joined:
      return at + "joined " + event.who;
    case Kind::Left:
      return at + "left " + event.who;
    case Kind::MailDelivered:
      return at + "mail " + DescribeMail(event.mail);
    case Kind::AlertShown:
      return at + "alert \"" + event.who + "\": " + event.text;
    case Kind::AlertAnswered:
      return at + "alert \"" + event.who + "\" answered " + event.text;
    case Kind::WindowOpened:
      return at + "opened " + event.who + " \"" + event.text + "\"";
    case Kind::WindowClosed:
      return at + "closed " + event.who + " \"" + event.text + "\"";
    case Kind::ItemDeleted:
      return at + "deleted from " + event.who + ": " + event.text;
    case Kind::ItemMoved:
      return at + "moved in " + event.who + ": " + event.text;
    case Kind::MailFiled:
      return at + "filed in " + event.who + ": " + event.text;
    case Kind::InstantMessage:
      return at + "instant message to " + event.who + ": " + event.text;
    case Kind::Keyword:
      return at + "keyword " + event.text;
    case Kind::MenuChosen:
      return at + "menu item " + event.text;
    case Kind::Session:
      return at + "client " + event.text;
    case Kind::Fault:
      return at + "fault at " + event.who + ": " + event.text;
  }
  // Reached only by a kind outside the cases above; the line is then just the time and a space.
  return at;
}

}  // namespace torvin::sim
