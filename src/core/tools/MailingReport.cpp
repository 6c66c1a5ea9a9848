#include "core/tools/MailingReport.h"

#include "core/forms/FormOps.h"
#include "core/tools/FolderToolRun.h"

namespace torvin {

std::string MailingReport::Body() const {
  return "Date: " + (shortDate ? shortDate() : std::string()) + "\r" + "Total Served: " + ctx_.state.mailsSent.Text();
}

void MailingReport::Click() {
  MainState& state = ctx_.state;
  NotOnTopWhile notOnTop(state.form);
  if (state.Serving()) {
    ctx_.dialogs.MessageBox("ERROR", "You Can't Send The Report When The Server Is On. ", BoxButtons::Ok);
    return;
  }
  // A refresh or a flashmail tool at work has the client and the status line; the report would
  // take both from under it.
  if (FolderAtWork(state, folderBusy_)) {
    ctx_.dialogs.MessageBox("ERROR", "You Can't Send The Report While The Lists Or The Flashmail Are Being Worked On. ",
                            BoxButtons::Ok);
    return;
  }
  // The answer is the recipient as typed; a single blank is a recipient too.
  const std::string recipient = ctx_.dialogs.Prompt("Who Should This Report Be Sent To: ", "Torvin' Server", "");
  if (recipient.empty()) {
    ctx_.dialogs.MessageBox("INVALID EMAIL", "You Didn't Put Anybody Down. ", BoxButtons::Ok);
    return;
  }
  state.SetStatus("Status: Sending Report");
  ctx_.aol.mailbox.WriteMail(recipient, kReportSubject, Body());
  state.SetStatus(Activity::Idle);
}

}  // namespace torvin
