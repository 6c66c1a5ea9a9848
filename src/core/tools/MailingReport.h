#pragma once

#include <functional>
#include <string>

#include "core/control/ServerContext.h"

namespace torvin {

inline constexpr const char* kReportSubject = "\u2013\u2022\u00B4) Torvin' Server(AOL5) -By- Vyre Server Report";

// The menu item `Text33` "Send Mailing Report": asks the operator for a recipient and mails
// them the date and the number of mails served in this run, through the client's Write Mail
// window. Refused while the server is on, and while a refresh or a flashmail tool runs.
class MailingReport {
 public:
  MailingReport(ServerContext& ctx, const bool& folderBusy) : ctx_(ctx), folderBusy_(folderBusy) {}

  // The system's date in its short form, as the report states it. Set by the program: on Windows
  // the user's locale's short date, on the simulated client its machine's date. Empty when unset.
  std::function<std::string()> shortDate;

  void Click();
  // "Date: " date, a carriage return, "Total Served: " and the mails-sent counter's caption.
  std::string Body() const;

 private:
  ServerContext& ctx_;
  const bool& folderBusy_;  // a flashmail tool is at work
};

}  // namespace torvin
