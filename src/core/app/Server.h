#pragma once

#include <cstdint>
#include <functional>

#include "aol/Automation.h"
#include "aol/RoomScanner.h"
#include "aol/Timeouts.h"
#include "control/BannedList.h"
#include "control/CatalogueBuilder.h"
#include "control/ChatRhythm.h"
#include "control/Dialogs.h"
#include "control/MainState.h"
#include "control/PauseControl.h"
#include "control/ServerContext.h"
#include "control/StartStop.h"
#include "control/StatisticsWindow.h"
#include "forms/MenuForm.h"
#include "intake/ChatIntake.h"
#include "intake/Housekeeping.h"
#include "intake/MailForwarding.h"
#include "intake/ServingLoop.h"
#include "menus/ExitCommand.h"
#include "menus/SettingsMenu.h"
#include "settings/SettingsStore.h"
#include "tools/MailboxTools.h"
#include "windows/BanOptions.h"
#include "windows/ChatMessages.h"
#include "windows/ChatRoomWindow.h"
#include "winsys/EventLoop.h"
#include "winsys/Log.h"
#include "winsys/WindowSystem.h"

namespace torvin {

// The whole server, made from its interfaces: the main window's state and timers, the menus, the
// secondary windows (statistics, chat messages, ban options, the chat room), the client's
// automation, the room's scanner and the intake of its lines, the serving loop and the handlers
// of the buttons and the banned list, all wired together.
//
// Nothing runs until StartUp(); the chat output timer runs from construction (it says nothing
// while the queue is empty).
class Server {
 public:
  Server(WindowSystem& ws, EventLoop& loop, Dialogs& dialogs, SettingsStore& settings, Log& log,
         const Timeouts& timeouts, std::uint64_t seed);
  Server(const Server&) = delete;
  Server& operator=(const Server&) = delete;

  // The main window's start-up handling: on top and centred, the handle from the signed-on
  // client, the defaults and the settings file, the chat messages, and the four announcement
  // lines. Call once, after the client has been started.
  void StartUp();
  // The main window's close handling: hides it, folds the run's counts into the stored totals,
  // writes every setting, closes the mail windows an unfinished operation left open in the
  // client, then ends the program through onEnd. Nothing is said in the room. Only
  // the first call acts, and none after Exit, so the counts are folded once.
  void Close();

  // Called when the program is to end; by default the event loop quits.
  std::function<void()> onEnd;

  MainState& state() { return state_; }
  MenuForm& menu() { return menu_; }
  Automation& automation() { return aol_; }
  ChatScanner& scanner() { return scanner_; }
  BanOptions& banOptions() { return ban_; }
  ChatMessages& chatMessages() { return chatMessages_; }
  StatisticsWindow& statistics() { return statistics_; }
  ChatRoomWindow& chatRoom() { return chatRoom_; }
  BannedList& bannedList() { return bannedList_; }
  ServingLoop& servingLoop() { return serving_; }
  MailboxTools& tools() { return tools_; }

 private:
  void Wire();
  // Ends the program at once.
  void End();
  // The `Options` button: the settings menu pops up at the button's left and bottom edges.
  void ShowOptionsMenu();
  // The menu item "Messages": the Chat Messages window, refused while the server is on.
  void ShowChatMessages();

  EventLoop& loop_;
  SettingsStore& settings_;
  Log& log_;
  const Timeouts timeouts_;
  MainState state_;
  MenuForm menu_;
  BanOptions ban_;
  ChatMessages chatMessages_;
  Automation aol_;
  RoomScanner scanner_;
  ServerContext ctx_;
  RandomNumbers random_;
  MailForwarding forwarding_;
  Housekeeping housekeeping_;
  ServingLoop serving_;
  ChatRhythm rhythm_;
  StartStop startStop_;
  PauseControl pause_;
  CatalogueBuilder catalogue_;
  ChatIntake intake_;
  StatisticsWindow statistics_;
  RoomScanner chatRoomScanner_;
  ChatRoomWindow chatRoom_;
  BannedList bannedList_;
  SettingsMenu settingsMenu_;
  ExitCommand exit_;
  MailboxTools tools_;
  // Set once the program has begun to end, by Exit or the close handling.
  bool ending_ = false;
};

}  // namespace torvin
