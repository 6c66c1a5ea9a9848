#pragma once

#include "core/forms/ControlTable.h"
#include "core/forms/Controls.h"
#include "core/forms/WindowForm.h"
#include "core/settings/SettingsStore.h"

namespace torvin {

// The chat messages window `Messages`, captioned "Chat Messages": the greetings mail forwarding
// draws on, kept in the settings file as "Messages" (the index of the last one, -1 for none) and
// "Message0", "Message1", ... Reaching a control while the window is not loaded loads it first.
class ChatMessages {
 public:
  explicit ChatMessages(SettingsStore& store);
  ChatMessages(const ChatMessages&) = delete;
  ChatMessages& operator=(const ChatMessages&) = delete;

  bool Loaded() const { return form_.Loaded(); }
  // Loads the window if it is not loaded: topmost, centred, hidden, `List1` filled from the file.
  void Load();
  // The menu item "Messages": loads the window if needed and shows it.
  void Show();
  // The close box: unloads the window without saving; what changed since the last save is lost
  // and the next use reads the file again.
  void Close();

  // The "&add" button, and Enter in `MessageText`: a non-empty text becomes the last message and
  // the text box is emptied; an empty one adds nothing.
  void AddMessage();
  void EnterInMessageText() { AddMessage(); }
  // A double-click on `List1`: removes the selected message; nothing when none is selected.
  void DoubleClickList();
  // The "&save and exit" button: writes "Messages" and then Message0 upward, hides the window.
  // The window stays loaded, so the list in memory is the one just saved.
  void Save();

  // The window; reaching it does not load it.
  WindowForm& Form() { return form_; }
  // The controls; each loads the window first.
  TextBox& MessageText();
  Button& Add();
  ListBox& List1();  // the messages, entry i being message i
  Button& SaveButton();

 private:
  // Loads the window, unless it is loaded, straight into `state`.
  void LoadAs(WindowState state);

  SettingsStore& store_;
  WindowForm form_{4500, 3420};
  TextBox messageText_;
  Button add_{"&add", true};
  ListBox list1_;
  Button save_{"&save and exit", true};
};

inline constexpr ControlRow<ChatMessages> kChatMessagesControls[] = {
    Control<&ChatMessages::MessageText>("MessageText", 301),
    Control<&ChatMessages::Add>("Add", 302),
    Control<&ChatMessages::List1>("List1", 303),
    Control<&ChatMessages::SaveButton>("Save", 304),
};

}  // namespace torvin
