#pragma once

#include <string>

#include "core/aol/Activity.h"
#include "core/winsys/WindowSystem.h"

namespace torvin {

// What the client's automation needs of the server's main window, and nothing more: its status
// line and how chat lines are dressed. The main window implements it.
class MainWindowLink {
 public:
  // The server is at `activity`; the status line says so in its words.
  virtual void SetStatus(Activity activity) = 0;
  // The server is at other work, told in `text`.
  virtual void SetStatus(std::string text) = 0;
  // The decoration said before every chat line.
  virtual const std::string& ChatDecoration() const = 0;

 protected:
  ~MainWindowLink() = default;
};

}  // namespace torvin
