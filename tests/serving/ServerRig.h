#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "ClientFaults.h"
#include "core/app/Server.h"
#include "core/catalogue/CatalogueSubjects.h"
#include "sim/AolClient.h"
#include "sim/ClientLog.h"
#include "support/MemorySettingsStore.h"
#include "core/winsys/Clock.h"
#include "core/winsys/EventLoop.h"
#include "core/winsys/Log.h"
#include "wintree/WindowTree.h"

namespace torvin::serving_test {

// The operator's dialogs, answered from a script of answers; every box shown is kept.
class ScriptedDialogs final : public Dialogs {
 public:
  struct Shown {
    std::string title;
    std::string text;
  };
  BoxAnswer MessageBox(const std::string& title, const std::string& text, BoxButtons buttons) override {
    shown.push_back({title, text});
    if (buttons == BoxButtons::Ok || boxAnswers.empty()) return buttons == BoxButtons::Ok ? BoxAnswer::Ok : BoxAnswer::No;
    const BoxAnswer answer = boxAnswers.front();
    boxAnswers.pop_front();
    return answer;
  }
  std::string Prompt(const std::string&, const std::string&, const std::string&) override { return {}; }

  std::deque<BoxAnswer> boxAnswers;
  std::vector<Shown> shown;
};

// The whole server on the simulated client and the virtual clock: the client signed on as
// "TorvinSrv" in the room "vyre", the settings in memory.
struct ServerRig {
  static constexpr const char* kRoom = "vyre";
  static constexpr const char* kHandle = "srv";
  static constexpr const char* kSettingsPath = "/cfg/TS.INI";

  explicit ServerRig(sim::Options clientOptions = {}, std::string settingsText = "[Torvin]\r\nHandle=srv\r\n")
      : clock(MakeVirtualClock()), loop(*clock), tree(loop), settings(std::move(settingsText)) {
    client = std::make_unique<sim::AolClient>(tree, loop, clientOptions);
    client->Start(kRoom);
    timeouts.room = Seconds(120);
  }
  // The test fails on any fault the client logged.
  ~ServerRig() { sim::ExpectNoClientFaults(*client); }

  // Builds the server and runs its start-up handling; with `runFiles` set, the server keeps its
  // journal and its log of served requests there, beside the settings file kSettingsPath.
  Server& StartServer(std::uint64_t seed = 7) {
    server = std::make_unique<Server>(tree, loop, dialogs, settings, log, timeouts, seed);
    if (runFiles) server->KeepRunRecords(*runFiles, kSettingsPath, [this] { return client->LocalDateTime(); });
    server->StartUp();
    return *server;
  }
  MainState& state() { return server->state(); }
  MenuForm& menu() { return server->menu(); }

  // The folder as it stands as the catalogue, and Start works: its catalogue mails count as the
  // lists (a folder without any has a catalogue without lists), every other subject is requestable.
  void UseFolderAsCatalogue() {
    Automation& aol = server->automation();
    aol.windows.OpenFlashmailWindow();
    loop.WaitFor([&] { return aol.mailbox.FlashmailList() != 0; }, Seconds(10));
    state().List5.Clear();
    state().ListTotal = 0;
    for (const sim::Mail& mail : client->flashmail()) {
      if (IsCatalogueMail(mail.subject)) {
        ++state().ListTotal;
      } else {
        state().List5.Add(mail.subject);
      }
    }
    state().SetCatalogue(CatalogueStage::Made);
  }

  void Click(Button& button) {
    loop.Post([&button] { button.Click(); });
  }
  void RunFor(double seconds) { loop.WaitUntil(loop.Now() + Seconds(seconds)); }
  // Runs until `done` holds or `seconds` have passed; whether it held.
  bool RunUntil(const std::function<bool()>& done, double seconds) { return loop.WaitFor(done, Seconds(seconds)); }

  // What the server said in the room, as the room shows it, without the decoration.
  std::vector<std::string> ServerLines() const {
    std::vector<std::string> lines;
    const std::string prefix = state_Ascii() + " ";
    for (const auto& event : client->log().OfKind(sim::ClientEvent::Kind::RoomLine)) {
      if (event.who != client->screenName()) continue;
      lines.push_back(event.text.rfind(prefix, 0) == 0 ? event.text.substr(prefix.size()) : event.text);
    }
    return lines;
  }
  std::vector<sim::Mail> Delivered() const {
    std::vector<sim::Mail> mails;
    for (const auto& event : client->log().OfKind(sim::ClientEvent::Kind::MailDelivered)) mails.push_back(event.mail);
    return mails;
  }
  std::string state_Ascii() const { return server ? server->state().Ascii : std::string(kDefaultAscii); }

  std::unique_ptr<Clock> clock;
  EventLoop loop;
  sim::WindowTree tree;
  std::unique_ptr<sim::AolClient> client;
  ScriptedDialogs dialogs;
  MemorySettingsStore settings;
  MemoryLog log;
  Timeouts timeouts;
  DurableFiles* runFiles = nullptr;
  std::unique_ptr<Server> server;
};

}  // namespace torvin::serving_test
