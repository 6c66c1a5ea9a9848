#pragma once

#include <memory>
#include <string>

#include "contract/ContractStage.h"
#include "platform/win32/Win32WindowSystem.h"

namespace torvin::contract {

// The contract's stage on user32 and kernel32: the scene is contract-windows.exe, started beside
// this program (through the WindowSystem's own StartProgram) and ended with the tests.
class UserStage final : public ContractStage {
 public:
  // A send waits this long at most here, so that a test of a silent program stays short.
  static constexpr Micros kSendTimeout = Seconds(2);
  // Sent or posted to the frame: contract-windows.exe stops handling messages for wParam ms.
  static constexpr std::uint32_t kSleepMessage = 0x8000 + 2;

  UserStage();

  win32::Win32WindowSystem& ws() override { return ws_; }
  EventLoop& loop() override { return loop_; }
  bool Reset() override;
  bool ReadsMenusOfOtherPrograms() const override { return !underWine_; }
  std::string ProfileFile() override;
  std::string ExistingFile() override { return ownPath_; }
  bool Eventually(const std::function<bool()>& done, Micros limit) override;
  // Closes contract-windows.exe and waits for its frame to go.
  void End();

 private:
  bool underWine_ = false;
  std::string ownPath_;
  std::string folder_;
  std::unique_ptr<Clock> clock_ = MakeRealClock();
  EventLoop loop_{*clock_};
  win32::Win32WindowSystem ws_{kSendTimeout};
};

UserStage& TheUserStage();

}  // namespace torvin::contract
