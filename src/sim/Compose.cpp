/*
 * Builds the forward and write windows and carries a mail from their controls to the folders and
 * the log. The text lives in the window's controls; a shared Draft holds their handles and the
 * flags that decide which presses and close requests still count. Send splits the recipients,
 * delivers at once to those who can be reached, and leaves only the alert and the closing of the
 * window for later. SendLater and a "&Yes" to AskKeep put the mail in the waiting folder instead.
 */
#include "sim/Compose.h"

#include <algorithm>

#include "core/winsys/Messages.h"
#include "sim/AolClient.h"
#include "sim/Dialogs.h"

namespace torvin::sim {

namespace {
constexpr const char* kForwardPrefix = "Fwd: ";
constexpr const char* kWaitingFolder = "Mail Waiting to be Sent";
// Used alone when an unsent window is closed, and after a "could not be sent" sentence when every
// recipient was refused.
constexpr const char* kNotSentQuestion =
    "Your mail has not been sent. Would you like to keep it in Mail Waiting to be Sent?";
// These thirteen icons come before the rest in both windows, so adding or removing one shifts the
// icon numbers in Compose.h: Signature is 13 + 1 = 14.
const char* const kFormatIcons[] = {"Bold",    "Italic",     "Underline",  "Left",    "Center",
                                    "Right",   "Text Color", "Background", "Smaller", "Larger",
                                    "Picture", "Link",       "Spell Check"};
}  // namespace

// State of one compose window. Once sending is set it is never cleared, so a window gets one send,
// one filing or one question, even if the preferences leave it open afterwards.
struct Compose::Draft {
  Hwnd window = 0, to = 0, cc = 0, subject = 0, body = 0;
  bool forward = false;
  std::optional<Mail> original;
  int index = -1;
  bool sending = false;  // the mail has left (or is being decided on); the window takes no more
  bool asking = false;   // the "AOL Mail" question is up
  bool warned = false;   // the box asking for a recipient is up
};

Compose::Compose(AolClient& client) : client_(client), core_(client.core()) {}

// Names given to SetUndeliverable were normalised when stored, so the lookup normalises too; the
// names in the fault options are stored as written and compared one by one. A name on neither list
// still fails if it is not a valid address.
bool Compose::Undeliverable(const std::string& name) const {
  if (undeliverable_.count(NormalName(name))) return true;
  for (const auto& bad : core_.options.faults.undeliverable) {
    if (SameName(bad, name)) return true;
  }
  return !IsAddress(name);
}

std::shared_ptr<Compose::Draft> Compose::Build(const std::string& caption, const std::string& subject, bool forward) {
  auto draft = std::make_shared<Draft>();
  draft->forward = forward;
  // The handlers take a weak pointer and do nothing once the draft is gone; the strong one is held
  // by the callback that runs when the window goes.
  std::weak_ptr<Draft> weak = draft;
  draft->window = core_.Open(
      core_.mdi, "AOL Child", caption,
      [this, weak](const Message& message) {
        auto held = weak.lock();
        if (message.msg != msg::kClose || !held) return false;
        // Returning true holds the window open, false lets it close. While the question is up,
        // further close requests are swallowed, so it cannot be asked twice.
        if (held->asking) return true;
        // A mail already sent or filed, or a blank "Write Mail", closes without a question.
        if (held->sending || !HoldsMail(*held)) return false;
        AskKeep(held, kNotSentQuestion);
        return true;
      },
      [draft] { draft->window = 0; });  // the window keeps its draft alive until it goes
  const Hwnd w = draft->window;
  core_.Control(w, "_AOL_Static", "Send To:");
  draft->to = core_.Control(w, "_AOL_Edit");
  core_.Control(w, "_AOL_Static", "Copy To:");
  draft->cc = core_.Control(w, "_AOL_Edit");
  core_.Control(w, "_AOL_Static", "Subject:");
  draft->subject = core_.Control(w, "_AOL_Edit", subject);
  core_.Control(w, "_AOL_FontCombo", "Arial");
  core_.Control(w, "_AOL_Combobox", "10");
  draft->body = core_.Control(w, "RICHCNTL");
  for (const char* label : kFormatIcons) core_.Control(w, "_AOL_Icon", label);
  // The order of creation sets the icon numbers. Here Send Now is the 15th icon and Send Later the
  // 16th; in the other branch Address Book comes before them, which makes them 16 and 17.
  if (forward) {
    core_.Button(w, "_AOL_Icon", "Signature", [this] {
      client_.menus().Open({MenuItem{"Set Up Signatures", {}, {}}, MenuItem{"Default Signature", {}, {}}}, true);
    });
    core_.Button(w, "_AOL_Icon", "Send Now", [this, weak] {
      if (auto held = weak.lock()) Send(held);
    });
    core_.Button(w, "_AOL_Icon", "Send Later", [this, weak] {
      if (auto held = weak.lock()) SendLater(held);
    });
    core_.Control(w, "_AOL_Icon", "Address Book");
    core_.Control(w, "_AOL_Static", "Send Now");
    core_.Control(w, "_AOL_Static", "Send Later");
  } else {
    core_.Control(w, "_AOL_Icon", "Signature");
    core_.Control(w, "_AOL_Icon", "Address Book");
    core_.Button(w, "_AOL_Icon", "Send Now", [this, weak] {
      if (auto held = weak.lock()) Send(held);
    });
    core_.Button(w, "_AOL_Icon", "Send Later", [this, weak] {
      if (auto held = weak.lock()) SendLater(held);
    });
    core_.Control(w, "_AOL_Icon", "Attachments");
    core_.Control(w, "_AOL_Static", "Send Later");
  }
  return draft;
}

void Compose::OpenForward(Hwnd readWindow, const Mail& original, int index) {
  // A second request from the same read window is dropped until the first forward window has
  // opened; after that another may be opened.
  if (forwardPending_.count(readWindow)) return;
  forwardPending_.insert(readWindow);
  // The original is captured by value, so the delayed step does not depend on the caller's mail
  // still being there.
  core_.OpenLater(WindowKind::Forward, core_.options.latencies.windowOpen, [this, readWindow, original, index] {
    forwardPending_.erase(readWindow);
    auto draft = Build(kForwardPrefix + original.subject, kForwardPrefix + original.subject, true);
    draft->original = original;
    draft->index = index;
  });
}

void Compose::OpenWriteMail() {
  core_.OpenLater(WindowKind::WriteMail, core_.options.latencies.windowOpen,
                  [this] { Build("Write Mail", "", false); });
}

// Text in one field is enough, so a subject alone counts as a mail worth asking about.
bool Compose::HoldsMail(const Draft& draft) const {
  if (draft.forward) return true;  // the forwarded mail is in it
  for (Hwnd field : {draft.to, draft.cc, draft.subject, draft.body}) {
    if (!core_.tree.TextOf(field).empty()) return true;
  }
  return false;
}

// Takes the text as it stands at the moment of the call, so the window must still exist. Later
// edits do not reach the returned mail.
Mail Compose::Read(const Draft& draft) const {
  Mail mail;
  mail.date = core_.options.mailDate;
  mail.from = core_.options.screenName;
  mail.to = SplitRecipients(core_.tree.TextOf(draft.to));
  mail.cc = SplitRecipients(core_.tree.TextOf(draft.cc));
  mail.subject = core_.tree.TextOf(draft.subject);
  mail.body = core_.tree.TextOf(draft.body);
  // The draft's index means something only together with an original; without one it stays -1 and
  // is not copied.
  if (draft.original) {
    mail.forwardedFrom = ItemText(*draft.original);
    mail.forwardedIndex = draft.index;
  }
  return mail;
}

void Compose::Delivered(const Mail& mail) {
  core_.folders.sent.insert(core_.folders.sent.begin(), mail);
  bool toSelf = false;
  // Only a flag is set, so a mail naming the client in both To and Cc still arrives online once.
  for (const auto* names : {&mail.to, &mail.cc}) {
    for (const auto& name : *names) toSelf = toSelf || SameName(name, core_.options.screenName);
  }
  if (toSelf) core_.folders.onlineNew.push_back(mail);
  core_.log.Add({core_.Now(), ClientEvent::Kind::MailDelivered, "", "", mail, {}});
  core_.FolderChanged(core_.folders.sent);
  core_.FolderChanged(core_.folders.onlineNew);
  client_.session().MailSent();
}

void Compose::Send(const std::shared_ptr<Draft>& draft) {
  // Sending needs a connection, unlike SendLater. A press while signed off changes nothing, and
  // the draft can be sent later.
  if (draft->sending || !core_.signedOn || !core_.Exists(draft->window)) return;
  Mail mail = Read(*draft);
  if (mail.to.empty() && mail.cc.empty()) {
    // One box at a time: while it is up, the window takes no more presses.
    if (draft->warned) return;
    draft->warned = true;
    ShowDialog(core_, kAolCaption, "You must specify at least one recipient.", {"OK"},
               [draft](const std::string&) { draft->warned = false; });
    return;
  }
  // Set before anything is delivered or scheduled, so a second press during the wait cannot send
  // the mail again.
  draft->sending = true;
  Mail reached = mail;
  std::vector<std::string> refused;
  for (auto* names : {&reached.to, &reached.cc}) {
    std::vector<std::string> kept;
    // Each name goes to exactly one list. With "ann,bob" in To and bob undeliverable, ann stays in
    // the delivered copy and bob is named in the alert.
    for (const auto& name : *names) (Undeliverable(name) ? refused : kept).push_back(name);
    *names = kept;
  }
  const bool anyReached = !reached.to.empty() || !reached.cc.empty();
  if (anyReached) Delivered(reached);
  const MailPreferences& preferences = client_.preferences().mail();
  // The window closes once the mail has gone, as the preferences say.
  auto finish = [this, draft, preferences] {
    if (preferences.confirmSent) ShowDialog(core_, kAolCaption, "Your mail has been sent.", {"OK"});
    if (preferences.closeAfterSent) core_.Close(draft->window);
  };
  if (refused.empty()) {
    // With the default 800 ms and 25 percent jitter, the window finishes between 800 and 1000 ms
    // after the press.
    core_.After(core_.Jittered(core_.options.latencies.mailSend), finish);
    return;
  }
  // The host names the screen names it refused once the mail has been there and back; a window
  // whose mail reached someone closes with that answer, never before it.
  const Latencies& latencies = core_.options.latencies;
  // The larger value is taken as the upper end so that the range is never reversed: with 1200 ms
  // and a latest of 1000 ms, both ends are 1200 ms.
  const Micros answer = core_.jitter.Between(
      latencies.undeliverableAlert, std::max(latencies.undeliverableAlert, latencies.undeliverableAlertLatest));
  core_.After(answer, [this, draft, refused, anyReached, finish] {
    ShowDialog(core_, kAolCaption, "The following screen names could not receive your mail: " + JoinNames(refused),
               {"OK"}, [this, draft, anyReached](const std::string&) {
                 if (!anyReached) AskKeep(draft, "Your mail could not be sent. " + std::string(kNotSentQuestion));
               });
    // If nobody was reached, the window stays open, because a "&Yes" to the question reads the
    // mail from its controls.
    if (anyReached) finish();
  });
}

// Asks for neither a connection nor a recipient, so an unaddressed mail can be filed while signed
// off.
void Compose::SendLater(const std::shared_ptr<Draft>& draft) {
  if (draft->sending || !core_.Exists(draft->window)) return;
  draft->sending = true;
  const Mail mail = Read(*draft);
  core_.folders.waiting.push_back(mail);
  core_.log.Add({core_.Now(), ClientEvent::Kind::MailFiled, kWaitingFolder, ItemText(mail), {}, {}});
  core_.FolderChanged(core_.folders.waiting);
  core_.After(core_.Jittered(core_.options.latencies.mailSend), [this, draft] { core_.Close(draft->window); });
}

void Compose::AskKeep(const std::shared_ptr<Draft>& draft, const std::string& question) {
  draft->asking = true;
  // Blocks both send buttons while the question is up; asking does the same for close requests.
  draft->sending = true;
  ShowDialog(core_, kAolMailCaption, question, {"&Yes", "&No"}, [this, draft](const std::string& button) {
    // Closing the box instead of pressing a button answers as "&No", the last button, so nothing
    // is filed.
    if (button == "&Yes" && core_.Exists(draft->window)) {
      const Mail mail = Read(*draft);
      core_.folders.waiting.push_back(mail);
      core_.log.Add({core_.Now(), ClientEvent::Kind::MailFiled, kWaitingFolder, ItemText(mail), {}, {}});
      core_.FolderChanged(core_.folders.waiting);
    }
    // Cleared before the close is scheduled, as the window's handler refuses WM_CLOSE while it is
    // set. With sending still true, the handler then lets the window go without asking again.
    draft->asking = false;
    core_.After(0, [this, draft] { core_.Close(draft->window); });
  });
}

}  // namespace torvin::sim
