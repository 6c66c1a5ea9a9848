#include "sim/Dialogs.h"

#include <memory>

namespace torvin::sim {

Hwnd ShowDialog(ClientCore& core, const std::string& caption, const std::string& text,
                const std::vector<std::string>& buttons, std::function<void(const std::string& button)> onAnswer) {
  // Answered once: by the first button pressed, or by WM_CLOSE as the last button.
  auto answered = std::make_shared<bool>(false);
  auto answer = [&core, caption, answered, onAnswer = std::move(onAnswer)](const std::string& button) {
    if (*answered) return;
    *answered = true;
    core.log.Add({core.Now(), ClientEvent::Kind::AlertAnswered, caption, button, {}, {}});
    // The box's modal loop ends first; what the client does with the answer (another box, say)
    // comes after, never inside the message that pressed the button.
    if (onAnswer) core.After(0, [onAnswer, button] { onAnswer(button); });
  };
  const std::string last = buttons.empty() ? std::string("OK") : buttons.back();
  const Hwnd dialog = core.Open(
      0, "#32770", caption, [answer, last](const Message&) { return false; }, [answer, last] { answer(last); });
  core.log.Add({core.Now(), ClientEvent::Kind::AlertShown, caption, text, {}, {}});
  core.tree.BeginModalLoop(dialog);
  core.Control(dialog, "Static", text);
  for (const auto& label : buttons) {
    core.Button(dialog, "Button", label, [&core, dialog, answer, label] {
      // The box goes once the press has been handled.
      core.After(0, [&core, dialog] { core.Close(dialog); });
      answer(label);
    });
  }
  return dialog;
}

}  // namespace torvin::sim
