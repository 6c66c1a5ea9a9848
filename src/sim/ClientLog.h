#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/util/Time.h"
#include "sim/Mail.h"

namespace torvin::sim {

// What happened in the client, in order, for tests and the scenario runner's transcript.
struct ClientEvent {
  enum class Kind {
    RoomLine,        // who: the speaker; text: the line as shown after "who:\t"
    Joined,          // who entered the room
    Left,            // who left the room
    MailDelivered,   // mail: from, the recipients it reached, subject, body, forwarded-from item
    AlertShown,      // who: dialog caption; text: its message
    AlertAnswered,   // who: dialog caption; text: the button pressed
    WindowOpened,    // who: class; text: caption
    WindowClosed,    // who: class; text: caption
    ItemDeleted,     // who: the folder; text: the item's text
    ItemMoved,       // who: the folder; text: the item's text, moved to another row
    MailFiled,       // who: the folder; text: the item's text
    InstantMessage,  // who: recipient; text: message
    Keyword,         // text: the keyword or address typed
    MenuChosen,      // text: the menu item run
    Session,         // text: what happened ("started", "signed on", "signed off", "exited", ...)
    Fault,           // who: the window the program asked; text: what the real client would have made of it
  };
  Micros at = 0;
  Kind kind = Kind::Session;
  std::string who;
  std::string text;
  Mail mail;
  // RoomLine: the line as it was typed or said, before the room took its formatting tags out.
  std::string typed;
};

// The client's log. Listeners hear every event as it is added; the events are also kept for
// entries() unless a long run that only listens says otherwise.
class ClientLog {
 public:
  using Listener = std::function<void(const ClientEvent&)>;

  void Add(ClientEvent event);
  void AddListener(Listener listener) { listeners_.push_back(std::move(listener)); }
  // Whether events from now on are kept (they are at first).
  void KeepEntries(bool keep) { keep_ = keep; }

  const std::vector<ClientEvent>& entries() const { return entries_; }
  std::vector<ClientEvent> OfKind(ClientEvent::Kind kind) const;

  // One line of text for a transcript, e.g. "12.500 room bob: hello".
  static std::string Describe(const ClientEvent& event);

 private:
  bool keep_ = true;
  std::vector<ClientEvent> entries_;
  std::vector<Listener> listeners_;
};

}  // namespace torvin::sim
