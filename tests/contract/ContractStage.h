#pragma once

#include <functional>
#include <string>

#include "core/winsys/EventLoop.h"
#include "core/winsys/WindowSystem.h"

namespace torvin::contract {

// Where the WindowSystem contract runs: an implementation, the scene of Scene.h built for it, and
// an event loop on the clock that implementation lives by. Each test binary links one stage.
class ContractStage {
 public:
  virtual ~ContractStage() = default;

  virtual WindowSystem& ws() = 0;
  virtual EventLoop& loop() = 0;
  // Builds the scene afresh: every window new, as Scene.h describes it. False when it could not.
  virtual bool Reset() = 0;
  // Whether the menus of another program can be read item by item. Wine keeps a menu in the
  // memory of the program that made it, so GetSubMenu and GetMenuItemID see only their own.
  virtual bool ReadsMenusOfOtherPrograms() const = 0;
  // A profile file whose section [WAOL] holds AppPath=C:\America Online 5.0, and a file that
  // exists; paths as the implementation takes them.
  virtual std::string ProfileFile() = 0;
  virtual std::string ExistingFile() = 0;
  // Runs the loop until done() holds or `limit` has passed; false then. The implementation's other
  // side (the other program, the tree's posted messages) acts meanwhile.
  virtual bool Eventually(const std::function<bool()>& done, Micros limit) = 0;
};

// The stage of this test binary.
ContractStage& Stage();

}  // namespace torvin::contract
