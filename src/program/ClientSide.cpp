/*
 * Carries out the script verbs that act on the simulated client itself. The result tells the
 * caller whether the verb was one of these; for any other verb nothing is done and false comes
 * back.
 */
#include "program/ClientActions.h"

namespace torvin {

bool PerformOnClient(sim::AolClient& client, const ScriptAction& action, const std::string& room) {
  switch (action.verb) {
    case ScriptVerb::Chat:
      // The speaker joins before the line is said, so a script's chat needs no join of its own.
      client.Join(action.name);
      client.Say(action.name, action.text);
      return true;
    case ScriptVerb::SignOff:
      client.SignOff();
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
      return false;
  }
}

}  // namespace torvin
