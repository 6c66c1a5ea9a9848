#pragma once

#include "control/Controls.h"
#include "settings/SettingsStore.h"

namespace torvin {

// The chat messages window `Messages`, captioned "Chat Messages": the greetings mail forwarding
// draws on, kept in the settings file as "Messages" (the index of the last one, -1 for none) and
// "Message0", "Message1", ... Reaching the list while the window is not loaded loads it first.
class ChatMessages {
 public:
  explicit ChatMessages(SettingsStore& store) : store_(store) {}
  ChatMessages(const ChatMessages&) = delete;
  ChatMessages& operator=(const ChatMessages&) = delete;

  bool Loaded() const { return loaded_; }
  // Loads the window if it is not loaded: topmost, centred, hidden, `List1` filled from the file.
  void Load();
  // The messages, entry i being message i (loads the window first).
  ListBox& List1();
  FormModel& Form();
  // The "&save and exit" button: writes "Messages" and then Message0 upward, hides the window.
  // The window stays loaded, so the list in memory is the one just saved.
  void Save();

 private:
  SettingsStore& store_;
  bool loaded_ = false;
  FormModel form_{.visible = false};
  ListBox list1_;
};

}  // namespace torvin
