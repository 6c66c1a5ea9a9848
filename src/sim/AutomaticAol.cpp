/*
 * Simulates one fetch of new mail, from the start dialog to the closing status text. The Begin
 * button counts the waiting mail, shows progress and schedules Finish, which moves mail from
 * folders.onlineNew to the front of folders.flashmail. SignedOff cuts a run short, and running_
 * together with the run number stops a Finish that is already scheduled from acting for it.
 */
#include "sim/AutomaticAol.h"

#include "sim/AolClient.h"

namespace torvin::sim {

AutomaticAol::AutomaticAol(AolClient& client) : core_(client.core()) {}

void AutomaticAol::OpenStart() {
  if (core_.Exists(start_)) return;
  core_.OpenLater(WindowKind::AutomaticAol, core_.options.latencies.windowOpen, [this] {
    // Two requests can both pass the first check while the window is still on its way; the later
    // one ends here.
    if (core_.Exists(start_)) return;
    start_ = core_.Open(0, "_AOL_Modal", "Run Automatic AOL Now");
    core_.Control(start_, "_AOL_Static", "Automatic AOL will get your new mail now.");
    core_.Control(start_, "_AOL_Checkbox", "Sign off when finished");
    core_.Button(start_, "_AOL_Icon", "Begin", [this] { Begin(); });
    core_.Control(start_, "_AOL_Icon", "Cancel");
  });
}

void AutomaticAol::ShowStatus(const std::string& text) {
  Hwnd status = core_.MdiChild(kStatusCaption);
  if (!status) {
    status = core_.Open(core_.mdi, "AOL Child", kStatusCaption);
    core_.Control(status, "_AOL_View");
    core_.Control(status, "_AOL_Icon", "Cancel");
  }
  for (Hwnd child : core_.tree.ChildrenOf(status)) {
    if (core_.tree.ClassOf(child) == "_AOL_View") core_.tree.SetCaption(child, text);
  }
}

void AutomaticAol::Begin() {
  const Hwnd start = start_;
  // Begin runs inside the button's own message handler, so the modal is closed by a scheduled
  // action instead of under that handler. The handle is copied because start_ is cleared at once.
  core_.After(0, [this, start] { core_.Close(start); });
  start_ = 0;
  if (running_) return;
  if (!core_.signedOn) {
    ShowStatus("Automatic AOL could not connect to America Online.");
    return;
  }
  running_ = true;
  // A run that was cut short leaves its Finish scheduled. If a new run starts before that fires,
  // running_ is true again and only the number tells them apart.
  const int run = ++run_;
  const size_t mails = core_.folders.onlineNew.size();
  ShowStatus("Automatic AOL is running. Retrieving " + std::to_string(mails) + " new mail(s)...");
  const Latencies& latencies = core_.options.latencies;
  core_.After(latencies.automaticAol + latencies.automaticAolPerMail * static_cast<Micros>(mails),
              [this, run] { Finish(run); });
}

void AutomaticAol::Finish(int run) {
  if (run != run_ || !running_) return;
  running_ = false;
  auto& incoming = core_.folders.onlineNew;
  auto& flashmail = core_.folders.flashmail;
  size_t filed = 0;
  for (const Mail& mail : incoming) {
    if (static_cast<int>(flashmail.size()) >= core_.options.flashmailCapacity) break;
    // Each mail goes in front of the last: A then B filed over X gives B, A, X.
    flashmail.insert(flashmail.begin(), mail);
    core_.log.Add({core_.Now(), ClientEvent::Kind::MailFiled, "Incoming/Saved Mail", ItemText(mail), {}, {}});
    ++filed;
  }
  // Only what was filed leaves the host: with room for 2 of 5 mails, the other 3 stay waiting.
  incoming.erase(incoming.begin(), incoming.begin() + static_cast<std::ptrdiff_t>(filed));
  core_.FolderChanged(flashmail);
  core_.FolderChanged(incoming);
  ShowStatus("Automatic AOL has finished: " + std::to_string(filed) +
             " mail(s) retrieved. Your AOL session continues.");
  core_.log.Add({core_.Now(), ClientEvent::Kind::Session, "", "Automatic AOL finished", {}, {}});
}

void AutomaticAol::SignedOff() {
  core_.Close(start_);
  start_ = 0;
  if (!running_) return;
  running_ = false;
  ShowStatus("Automatic AOL was interrupted: the connection was lost.");
}

}  // namespace torvin::sim
