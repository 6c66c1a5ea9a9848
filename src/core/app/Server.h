#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/aol/Automation.h"
#include "core/aol/RoomScanner.h"
#include "core/aol/Timeouts.h"
#include "core/app/FileTroubleBox.h"
#include "core/app/RunJournal.h"
#include "core/app/ServedLog.h"
#include "core/catalogue/CatalogueBuilder.h"
#include "core/control/BannedList.h"
#include "core/control/ChatRhythm.h"
#include "core/control/ClientWatch.h"
#include "core/control/Dialogs.h"
#include "core/control/MailsPerHour.h"
#include "core/control/MainState.h"
#include "core/control/PauseControl.h"
#include "core/control/ServerContext.h"
#include "core/control/StartStop.h"
#include "core/forms/MenuForm.h"
#include "core/intake/ChatIntake.h"
#include "core/menus/ExitCommand.h"
#include "core/menus/SettingsMenu.h"
#include "core/serving/Housekeeping.h"
#include "core/serving/MailForwarding.h"
#include "core/serving/ServingLoop.h"
#include "core/settings/DurableFiles.h"
#include "core/settings/SettingsStore.h"
#include "core/tools/MailboxTools.h"
#include "core/windows/BanOptions.h"
#include "core/windows/ChatMessages.h"
#include "core/windows/ChatRoomWindow.h"
#include "core/windows/StatisticsWindow.h"
#include "core/winsys/EventLoop.h"
#include "core/winsys/Log.h"
#include "core/winsys/WindowSystem.h"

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

  // Keeps the run's journal and the log of served requests beside the settings file at
  // `settingsPath` (RunJournal, ServedLog), written through `files`; `localTime` dates the log's
  // lines (ISO 8601, local time). The mails the log holds, and those served from now on, are
  // counted by the hour for the Statistics window's chart. Call before StartUp. Without it the
  // server keeps neither, and the chart stays empty. A file that cannot be written is told to the
  // operator once (fileTrouble()).
  void KeepRunRecords(DurableFiles& files, const std::string& settingsPath, std::function<std::string()> localTime);
  // The machine lost its power: from now on the server writes nothing more to its files.
  void CutPower();

  // The main window's start-up handling: on top and centred, the handle from the signed-on
  // client, the defaults and the settings file, the chat messages, what a run that crashed left
  // (RestoreRun), and the four announcement lines; from then on the server watches for a client
  // that is not running or not signed on. Call once, after the client has been started. Gives
  // what it restored, in words, for the log.
  std::string StartUp();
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
  // Where the program's files tell the operator that they cannot be written.
  FileTrouble& fileTrouble() { return fileTrouble_; }

 private:
  void Wire();
  // Ends the program at once.
  void End();
  // The shutdown writing of the settings, with the journal told before and after; a file that
  // could not be written is told in the status line and the log.
  void WriteSettingsAtEnd();
  // The catalogue button: builds the catalogue, then drops requests for mails it no longer holds.
  void RefreshCatalogue();
  // The mails served in each hour of the day up to the local hour now.
  DayOfMails ServedDay() const;

  // Passes the serving steps' record on to the run's journal, once there is one.
  class RecordRelay final : public ServingRecord {
   public:
    ServingRecord* to = nullptr;
    void Taken(RequestKind kind, const std::vector<Request>& requests) override {
      if (to) to->Taken(kind, requests);
    }
    void SendPressed() override {
      if (to) to->SendPressed();
    }
    void Returned(RequestKind kind) override {
      if (to) to->Returned(kind);
    }
    void Ended(const ServedRequest& request) override {
      if (to) to->Ended(request);
    }
    void Withdrawn(const ServedRequest& request) override {
      if (to) to->Withdrawn(request);
    }
  };
  // The `Options` button: the settings menu pops up at the button's left and bottom edges.
  void ShowOptionsMenu();
  // The menu item "Messages": the Chat Messages window, refused while the server is on.
  void ShowChatMessages();
  // The Statistics, Chat Messages, Banning and Chat Room windows, those shown, are hidden.
  std::array<WindowForm*, 4> SecondaryForms();
  void HideSecondaryWindows();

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
  RecordRelay record_;
  FileTroubleBox fileTrouble_;
  DurableFiles* files_ = nullptr;
  std::function<std::string()> localTime_;
  MailsPerHour mailsPerHour_;
  std::unique_ptr<ServedLog> served_;
  std::unique_ptr<RunJournal> journal_;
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
  ClientWatch clientWatch_;
  // Set once the program has begun to end, by Exit or the close handling.
  bool ending_ = false;
};

}  // namespace torvin
