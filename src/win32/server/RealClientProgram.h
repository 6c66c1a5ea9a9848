#pragma once

#include <cstdint>
#include <string>

#include "core/aol/Timeouts.h"
#include "core/app/Server.h"
#include "core/settings/ProfileFileStore.h"
#include "core/winsys/Log.h"
#include "platform/win32/Win32WindowSystem.h"
#include "scenario/ScenarioProgram.h"

namespace torvin {

// The server on Windows beside whatever AOL client runs on the desktop (the real one, or
// aolsim.exe), driven through user32 and kernel32. The client's own program plays the client's
// side of a scenario and reports what the client shows. A send the client does not answer in time
// shows in the status line and the log.
class RealClientProgram final : public ScenarioProgram {
 public:
  RealClientProgram(EventLoop& loop, Dialogs& dialogs, Log& log, const std::string& settingsPath,
                    const Timeouts& timeouts, std::uint64_t seed);

  Server& server() override { return server_; }
  std::string SettingsText() const override;
  bool PerformOnClient(const ScriptAction&) override { return false; }
  void FollowClient(ClientListener) override {}
  bool ClientSignedOn() override { return server_.automation().windows.IsOnline(); }
  std::optional<TranscriptClient> ClientState() override { return std::nullopt; }

 private:
  void ReportSilence(Hwnd window, std::uint32_t msg);

  win32::Win32WindowSystem ws_;
  ProfileFileStore settings_;
  Server server_;
};

}  // namespace torvin
