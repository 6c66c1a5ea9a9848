#pragma once

// The server rung (support/ServerRig.h) with a folder of numbered mails, for running one mailbox
// tool and reading back what the client was asked and what its folder holds.

#include <string>
#include <vector>

#include "core/winsys/Messages.h"
#include "support/ServerRig.h"

namespace torvin::testing {

struct ToolRig : ServerRig {
  // The client's folder holds one mail per subject, each with its old position as its body.
  explicit ToolRig(const std::vector<std::string>& subjects, sim::Options options = {})
      : ServerRig(std::move(options)) {
    // The counts of reads and moves come from the messages the client was sent.
    tree.RecordMessages();
    for (std::size_t i = 0; i < subjects.size(); ++i)
      client->AddFlashmail("FlashSender", subjects[i], std::to_string(i));
    StartServer();
    RunFor(10);
  }

  // Chooses a menu item as the operator does; true once its click has returned.
  bool Choose(const char* item, double limitSeconds = 3600) {
    bool returned = false;
    loop.Post([this, item, &returned] {
      menu().Find(item)->Click();
      returned = true;
    });
    return RunUntil([&returned] { return returned; }, limitSeconds);
  }

  // The old positions of the mails in the folder, top first.
  std::vector<int> Order() const {
    std::vector<int> order;
    for (const sim::Mail& mail : client->flashmail()) order.push_back(std::stoi(mail.body));
    return order;
  }
  std::vector<std::string> Subjects() const {
    std::vector<std::string> subjects;
    for (const sim::Mail& mail : client->flashmail()) subjects.push_back(mail.subject);
    return subjects;
  }
  // What the client's folder list was asked: subject reads, and the drags that end on it.
  int Asked(std::uint32_t message) const {
    int count = 0;
    for (const auto& record : tree.Sent()) count += record.windowClass == "_AOL_Tree" && record.message.msg == message;
    return count;
  }
  int SubjectReads() const { return Asked(msg::kListGetText); }
  int MoveGestures() const { return Asked(msg::kLButtonUp); }
  int Logged(Kind kind) const { return static_cast<int>(client->log().OfKind(kind).size()); }
  bool FolderOpen() { return server->automation().mailbox.FlashmailWindow() != 0; }
};

}  // namespace torvin::testing
