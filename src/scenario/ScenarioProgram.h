#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/app/Server.h"
#include "scenario/ScenarioScript.h"
#include "scenario/Transcript.h"

namespace torvin {

// What the client shows a scenario: every line in the room and every mail it delivers.
struct ClientListener {
  // `own` when the client's own screen name said it (the server's lines).
  std::function<void(Micros at, const std::string& from, const std::string& text, bool own)> roomLine;
  std::function<void(Micros at, const TranscriptMail& mail)> mailDelivered;
  // Something the program did that the real client would have punished.
  std::function<void(Micros at, const std::string& where, const std::string& text)> fault;
};

// What a scenario runs against: the server, made and connected to a client.
class ScenarioProgram {
 public:
  virtual ~ScenarioProgram() = default;

  virtual Server& server() = 0;
  MainState& state() { return server().state(); }
  // The settings file's text as it is now (UTF-8), empty when there is no file.
  virtual std::string SettingsText() const = 0;
  // Does the client's side of `action` (the chatters, the client's session) where this program
  // runs the client itself; false when that is not so or the action is the operator's.
  virtual bool PerformOnClient(const ScriptAction& action) = 0;
  // Tells `listener` what the client shows, where this program can see it.
  virtual void FollowClient(ClientListener listener) = 0;
  // Whether the client is signed on (a client signed off says no line in the room).
  virtual bool ClientSignedOn() = 0;
  // The client's folder and instant-message switch, where this program can see them.
  virtual std::optional<TranscriptClient> ClientState() = 0;
};

}  // namespace torvin
