#pragma once

#include <string>

namespace torvin {

enum class BoxButtons { Ok, YesNo };
enum class BoxAnswer { Ok, Yes, No };

// The modal dialogs the program shows the operator. Each call blocks the caller until answered
// (a front-end pumps events meanwhile). Callers drop the main window's topmost state around them.
class Dialogs {
 public:
  virtual ~Dialogs() = default;
  // A message box with a title, a text and OK, or Yes and No.
  virtual BoxAnswer MessageBox(const std::string& title, const std::string& text, BoxButtons buttons) = 0;
  // The text prompt: a prompt, a title and a pre-filled answer. Cancel gives empty text.
  virtual std::string Prompt(const std::string& prompt, const std::string& title, const std::string& answer) = 0;
};

}  // namespace torvin
