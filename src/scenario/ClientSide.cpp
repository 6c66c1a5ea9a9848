/*
 * Connects scripts and transcripts to the simulated client. Actions go in as direct calls on the
 * client, its events come out through a listener, and its folder and message switch are read on
 * request.
 */
#include "scenario/ClientSide.h"

namespace torvin {

bool PerformOnClient(sim::AolClient& client, const ScriptAction& action, const std::string& room) {
  switch (action.verb) {
    case ScriptVerb::Chat:
      // Joins first, so a script can give a line to a name it never had join.
      client.Join(action.name);
      client.Say(action.name, action.text);
      return true;
    case ScriptVerb::SignOff:
      client.SignOff();
      return true;
    case ScriptVerb::Kill:
      client.Exit();
      return true;
    case ScriptVerb::Close:
      client.mailWindows().CloseFlashmail();
      return true;
    case ScriptVerb::SignOn:
      // Signed on again, the operator takes the client back to the server's room.
      client.EnterRoom(room);
      return true;
    case ScriptVerb::Join:
      client.Join(action.name);
      return true;
    case ScriptVerb::Leave:
      client.Leave(action.name);
      return true;
    case ScriptVerb::Undeliverable:
      client.SetUndeliverable(action.name);
      return true;
    default:
      // Not an action for the client; the caller has to carry it out.
      return false;
  }
}

void FollowClient(sim::AolClient& client, ClientListener listener) {
  // The client is held by reference and must outlive the listener; callbacks left empty are
  // skipped.
  client.log().AddListener([&client, listener = std::move(listener)](const sim::ClientEvent& event) {
    using Kind = sim::ClientEvent::Kind;
    if (event.kind == Kind::RoomLine && listener.roomLine) {
      // The last argument is true for lines under the client's own screen name, compared when the
      // event arrives.
      listener.roomLine(event.at, event.who, event.typed.empty() ? event.text : event.typed,
                        event.who == client.screenName());
    } else if (event.kind == Kind::MailDelivered && listener.mailDelivered) {
      const sim::Mail& mail = event.mail;
      listener.mailDelivered(event.at, TranscriptMail{mail.from, mail.to, mail.cc, mail.subject, mail.body});
    } else if (event.kind == Kind::Fault && listener.fault) {
      listener.fault(event.at, event.who, event.text);
    }
  });
}

TranscriptClient ClientSide(const sim::AolClient& client) {
  TranscriptClient side;
  for (const sim::Mail& mail : client.flashmail()) side.flashmail.push_back(mail.subject);
  side.ims = !client.imsOff();
  return side;
}

}  // namespace torvin
