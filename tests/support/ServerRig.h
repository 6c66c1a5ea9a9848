#pragma once

// The fourth rung: the whole server on the simulated client of ClientRig, the client signed on as
// "TorvinSrv" in the room "vyre", the settings in memory, the operator's boxes answered from a
// queue. The test fails on any fault the client logged.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/app/Server.h"
#include "core/catalogue/CatalogueSubjects.h"
#include "core/winsys/Log.h"
#include "support/AnsweringDialogs.h"
#include "support/ClientFaults.h"
#include "support/ClientRig.h"
#include "support/MemorySettingsStore.h"

namespace torvin::testing {

struct ServerRig : ClientRig {
  static constexpr const char* kHandle = "srv";
  static constexpr const char* kSettingsPath = "/cfg/TS.INI";

  explicit ServerRig(sim::Options clientOptions = {}, std::string settingsText = "[Torvin]\r\nHandle=srv\r\n")
      : settings(std::move(settingsText)) {
    options = std::move(clientOptions);
    StartClient(kRoom);
    timeouts.room = Seconds(120);
  }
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

  // What the server said in the room, as the room shows it, without the decoration.
  std::vector<std::string> ServerLines() const {
    std::vector<std::string> lines;
    const std::string prefix = Decoration() + " ";
    for (const auto& event : client->log().OfKind(Kind::RoomLine)) {
      if (event.who != client->screenName()) continue;
      lines.push_back(event.text.rfind(prefix, 0) == 0 ? event.text.substr(prefix.size()) : event.text);
    }
    return lines;
  }
  // The decoration before each of the server's room lines.
  std::string Decoration() const { return server ? server->state().Ascii : std::string(kDefaultAscii); }

  AnsweringDialogs dialogs;
  MemorySettingsStore settings;
  MemoryLog log;
  Timeouts timeouts;
  DurableFiles* runFiles = nullptr;
  std::unique_ptr<Server> server;
};

}  // namespace torvin::testing
