#include "core/serving/ServingLoop.h"

#include "core/catalogue/CatalogueSubjects.h"
#include "core/control/RoomWait.h"
#include "core/intake/Entries.h"
#include "core/serving/FolderReopening.h"
#include "core/util/Numeric.h"
#include "core/util/Text.h"

namespace torvin {

namespace {
// The title of a find's results after the server's title, before the search text.
constexpr const char* kFindSubject = "Torvin' Server v2.5 \u2022 Vyre - Find ";
// The room's word to requesters whose request is given up.
constexpr const char* kCouldNotBeSent = "Could Not Be Sent!";
// The retry count of the lists step, for all list requests at once.
constexpr const char* kListsKey = "lists";

// The requesters' names joined by ", ", in their order.
std::string Requesters(const std::vector<Request>& requests) {
  std::string names;
  for (const Request& request : requests) names += (names.empty() ? "" : ", ") + request.who;
  return names;
}

// The numbers of the catalogue mails a lists step sends: "1-3", "1", or nothing.
std::string ListNumbers(int total) {
  if (total < 1) return {};
  return total == 1 ? std::string("1") : "1-" + std::to_string(total);
}
}  // namespace

void ServingLoop::PumpTwice() {
  ctx_.loop.PumpEvents();
  ctx_.loop.PumpEvents();
}

void ServingLoop::ShowCounts() {
  MainState& state = ctx_.state;
  state.Label1.SetCaption("Pending - " + std::to_string(state.mailQueue.Count()));
  state.Label3.SetCaption("Banned - " + std::to_string(state.banned.Count()));
  state.Label4.SetCaption("Lists - " + std::to_string(state.listQueue.Count()));
}

void ServingLoop::Tick() {
  MainState& state = ctx_.state;
  ctx_.aol.windows.CloseOnlineTimer();
  ctx_.aol.windows.AnswerStayOnline();
  ShowCounts();

  bool worked = true;
  if (housekeeping_.DeleteDue()) {
    housekeeping_.DeleteSentStep();
  } else if (housekeeping_.RestartDue()) {
    worked = housekeeping_.HandleRestart();
  } else if (housekeeping_.AdvertisingDue()) {
    housekeeping_.AdvertisingStep();
  } else if (state.StatsDue) {
    housekeeping_.StatisticsStep();
  } else if (state.ListsDue) {
    worked = ListsStep();
  } else if (!state.findQueue.Empty()) {
    worked = FindStep();
  } else if (!state.mailQueue.Empty()) {
    worked = MailStep();
  } else {
    worked = false;
  }
  if (!worked) state.Req.Rest();
}

std::optional<std::string> ServingLoop::OpenForForwarding(int index) {
  const auto open = [&]() -> std::optional<std::string> {
    PumpTwice();
    ctx_.aol.mailbox.OpenFlashmailItem(index);
    PumpTwice();
    std::string subject = forwarding_.PrepareMailForSend(index);
    PumpTwice();
    if (!ctx_.aol.windows.IsOnline()) return std::nullopt;
    return subject;
  };
  std::optional<std::string> subject = open();
  // No subject may mean no folder window: it is opened again and the item with it; a window that
  // will not open is tried again later.
  if (subject && subject->empty() && ctx_.aol.mailbox.FlashmailList() == 0) {
    if (!ReopenFolderIfClosed(ctx_, index)) return std::nullopt;
    subject = open();
  }
  return subject;
}

void ServingLoop::NotTheListedMail(int item, const std::string& found, const std::string& listed) {
  ctx_.log.Write("Folder item " + std::to_string(item) + " is \"" + found + "\" where the lists say \"" + listed +
                 "\"; it is not forwarded");
  ctx_.aol.mailbox.CloseMailWindows();
  ctx_.state.SetStatus(Activity::Idle);
}

void ServingLoop::AddToMailsSent() { ctx_.state.mailsSent.AddOne(); }

bool ServingLoop::ListsStep() {
  MainState& state = ctx_.state;
  if (ctx_.menu.PausePendingLists.checked || state.listQueue.Empty()) return false;
  state.Lists.SetEnabled(false);
  WaitForRoom(ctx_);
  state.chatQueue.Append("Torvin' Server \u00B7 [Lists Are Being Sent]");
  WaitForRoom(ctx_);

  const std::vector<Request> requests = state.listQueue.TakeAll();
  const std::string names = Requesters(requests);
  // The forward's recipient text, as the client has always been given it.
  const std::string recipients = names + ", ";
  ctx_.record.Taken(RequestKind::List, requests);

  ServedOutcome outcome = ServedOutcome::Sent;
  // Once a list's send was pressed the requesters may hold part of the catalogue: the step is
  // never begun again for them, and a step that cannot go on ends.
  bool pressed = false;
  const auto cutShort = [&](const std::string& why) {
    if (!pressed) {
      RequeueListRequests(requests);
      return;
    }
    ctx_.log.Write("The lists for " + names + " stopped short: " + why);
    retries_.Forget(kListsKey);
    DropListRequests(names);
  };
  // The catalogue mails sit at the top of the folder, the last list first.
  for (int item = state.ListTotal - 1; item >= 0; --item) {
    const std::optional<std::string> subject = OpenForForwarding(item);
    if (!subject) {
      cutShort("AOL signed off");
      return true;
    }
    const std::string listed = kCatalogueMarker + std::to_string(state.ListTotal - item);
    if (*subject != listed) {
      NotTheListedMail(item, *subject, listed);
      DropListRequests(names);
      return true;
    }
    EventLoop::Settling settling(ctx_.loop);
    const ForwardRequest forward{*subject, recipients, MailBody(state, ""), std::nullopt};
    const Forwarded forwarded = forwarding_.ForwardMail(forward, settling);
    const ForwardResult result = forwarded.result;
    if (result == ForwardResult::SignedOff) {
      cutShort("AOL signed off");
      return true;
    }
    if (result == ForwardResult::Failed && pressed) {
      cutShort("the windows of list " + std::to_string(state.ListTotal - item) + " did not come");
      return true;
    }
    if (result == ForwardResult::Failed) {
      if (retries_.Failed(kListsKey)) {
        RequeueListRequests(requests);
      } else {
        ctx_.log.Write("List " + std::to_string(state.ListTotal - item) + " could not be forwarded in " +
                       std::to_string(kTries) + " tries; the list requests are dropped");
        DropListRequests(names);
      }
      return true;
    }
    if (result == ForwardResult::Unknown || result == ForwardResult::NotSent) {
      // The requesters may have this list already; sent again, it could reach them twice. They
      // ask again if they did not get it.
      ctx_.log.Write("List " + std::to_string(state.ListTotal - item) +
                     " may have left, but AOL did not say so; the lists are not sent again");
      ctx_.record.Ended({RequestKind::List, names, ListNumbers(state.ListTotal), ServedOutcome::Unknown, listed});
      retries_.Forget(kListsKey);
      EndListsStep();
      state.SetStatus(Activity::Idle);
      return true;
    }
    pressed = true;
    if (result == ForwardResult::Dead) outcome = ServedOutcome::Dead;
    ++state.ListsSent;
    settling.End();
    forwarding_.Announce(forward, forwarded);
  }
  retries_.Forget(kListsKey);
  ctx_.record.Ended({RequestKind::List, names, ListNumbers(state.ListTotal), outcome, {}});

  const std::string pending = std::to_string(state.mailQueue.Count());
  if (state.ListTotal > 1) {
    state.chatQueue.Append("Lists [1-" + std::to_string(state.ListTotal) + "] Sent! [" + pending + "] Mails Pending!");
  } else {
    state.chatQueue.Append("List Sent! [" + pending + "] Mails Pending!");
  }
  WaitForRoom(ctx_);
  EndListsStep();
  return true;
}

void ServingLoop::EndListsStep() {
  ctx_.state.ListsDue = false;
  ctx_.state.Lists.SetEnabled(true);
}

void ServingLoop::RequeueListRequests(const std::vector<Request>& requests) {
  MainState& state = ctx_.state;
  // Requests that came in meanwhile stay behind the ones already waiting, and none twice.
  ctx_.record.Returned(RequestKind::List);
  state.listQueue.Requeue(requests);
  state.ListsDue = true;
  state.Lists.SetEnabled(true);
}

bool ServingLoop::FindStep() {
  MainState& state = ctx_.state;
  if (ctx_.menu.PausePendingFinds.checked) return false;
  const Request find = state.findQueue.At(0);
  const std::string entry = find.Entry();
  const std::string& requester = find.who;
  const std::string& searchText = find.what;
  state.SetStatus(Activity::FindingRequested);

  const std::string wanted = StripSpaces(ToLower(searchText));
  std::string results;
  int found = 0;
  for (int i = 0; i < state.List5.Count(); ++i) {
    const std::string_view subject = state.List5.Item(i);
    if (StripSpaces(ToLower(subject)).find(wanted) == std::string::npos) continue;
    results += std::to_string(i) + ". " + WithoutLeadingBlanks(subject) + "\r";
    if (++found == state.Finds) break;
  }

  if (!results.empty()) {
    // A find is taken off its queue only once its results have gone out.
    if (!ctx_.aol.windows.IsOnline()) {
      state.SetStatus(Activity::Idle);
      return true;
    }
    state.SetStatus(Activity::SendingFindRequest);
    using MailOutcome = Mailbox::MailOutcome;
    const std::string subject = kFindSubject + searchText;
    Request taken = find;
    taken.subject = subject;
    ctx_.record.Taken(RequestKind::Find, {taken});
    // The results are written and sent in one piece; a stop waits for it and for its count.
    EventLoop::Settling settling(ctx_.loop);
    settling.Begin();
    bool pressed = false;
    const MailOutcome written = ctx_.aol.mailbox.WriteMail(requester, subject, MailBody(state, " - ", results), [&] {
      pressed = true;
      ctx_.record.SendPressed();
    });
    // Once the send was pressed the results may have left, even when the client kept its window:
    // they are never sent again.
    const MailOutcome outcome = written == MailOutcome::NotSent && pressed ? MailOutcome::Unknown : written;
    if (outcome != MailOutcome::Sent) {
      settling.End();
      // Results that did not leave are neither reported nor counted. The find stays first in its
      // queue and is tried again, unless the requester cannot receive mail (tried again, that
      // find would hold up every request behind it for good) or the results may have left while
      // the client was not answering (tried again, they could arrive twice).
      const std::string key = "find " + entry;
      if (outcome == MailOutcome::Refused) {
        ctx_.log.Write("The client refused the find results for " + requester +
                       " (cannot receive mail); the find is dropped");
        retries_.Forget(key);
        state.findQueue.Remove(0);
        ctx_.record.Ended({RequestKind::Find, requester, searchText, ServedOutcome::Refused, subject});
      } else if (outcome == MailOutcome::Unknown) {
        ctx_.log.Write("The find results for " + requester +
                       " may have left, but AOL did not say so; the find is dropped");
        retries_.Forget(key);
        state.findQueue.Remove(0);
        ctx_.record.Ended({RequestKind::Find, requester, searchText, ServedOutcome::Unknown, subject});
      } else if (outcome == MailOutcome::NotSent && retries_.Failed(key)) {
        ctx_.log.Write("The find results for " + requester + " did not leave; the find stays queued");
      } else if (outcome == MailOutcome::NotSent) {
        ctx_.log.Write("The find results for " + requester + " did not leave in " + std::to_string(kTries) +
                       " tries; the find is dropped");
        state.findQueue.Remove(0);
        ctx_.record.Ended({RequestKind::Find, requester, searchText, ServedOutcome::Dropped, subject});
        state.chatQueue.Append(requester + " [" + searchText + "] " + kCouldNotBeSent);
      }
      state.SetStatus(Activity::Idle);
      return true;
    }
    AddToMailsSent();
    retries_.Forget("find " + entry);
    state.findQueue.Remove(0);
    ctx_.record.Ended({RequestKind::Find, requester, searchText, ServedOutcome::Sent, subject});
    settling.End();
    state.chatQueue.Append(requester + " [" + std::to_string(found) + "] Results For [" + searchText + "] Were Sent");
  } else {
    state.findQueue.Remove(0);
    ctx_.record.Ended({RequestKind::Find, requester, searchText, ServedOutcome::Dropped, {}});
    state.chatQueue.Append(requester + " [" + searchText + "] Was Not Found");
  }
  WaitForRoom(ctx_);
  state.SetStatus(Activity::Idle);
  return true;
}

bool ServingLoop::MailStep() {
  MainState& state = ctx_.state;
  if (ctx_.menu.PausePendingMails.checked) return false;

  // Every later request for the same mail from someone else joins this forward.
  const std::vector<Request> served = state.mailQueue.TakeFirstMerged([](const Request& first, const Request& other) {
    return NumericValue(other.what) == NumericValue(first.what) && other.subject == first.subject;
  });
  const std::string recipients = Requesters(served);
  // The number as the entry shows it, after the blank that follows its "-".
  const std::string number = " " + served.front().what;
  ctx_.record.Taken(RequestKind::Mail, served);

  const std::optional<int> found = MailAskedFor(served.front());
  if (!found) {
    DropMailRequests(recipients, number,
                     "the catalogue no longer holds \"" + served.front().subject + "\", the mail asked for");
    return true;
  }
  const int mail = *found;
  const int item = state.ListTotal + mail;
  const std::string key = std::to_string(mail);
  const std::optional<std::string> subject = OpenForForwarding(item);
  if (!subject) {
    ReturnMailRequests(served);
    return true;
  }
  const std::string listed =
      mail >= 0 && mail < state.List5.Count() ? std::string(state.List5.Item(mail)) : std::string();
  if (*subject != listed) {
    NotTheListedMail(item, *subject, listed);
    DropMailRequests(recipients, number, "it is not the mail the lists name", mail);
    return true;
  }
  EventLoop::Settling settling(ctx_.loop);
  const ForwardRequest forward{*subject, recipients, MailBody(state, " - " + number),
                               ForwardNotice{recipients, number}};
  const Forwarded forwarded = forwarding_.ForwardMail(forward, settling);
  const ForwardResult result = forwarded.result;
  // A mail the client signed off in the middle of, before its send, is neither counted nor lost:
  // its requests go back to the front of the queue. One whose windows did not come goes back too,
  // a few times. From the press of its send on, the mail is only ever settled.
  if (result == ForwardResult::SignedOff) {
    ReturnMailRequests(served);
    return true;
  }
  if (result == ForwardResult::Failed) {
    if (retries_.Failed(key)) {
      ReturnMailRequests(served);
    } else {
      DropMailRequests(recipients, number, "it did not leave in " + std::to_string(kTries) + " tries", mail);
    }
    return true;
  }
  retries_.Forget(key);
  if (result == ForwardResult::Unknown || result == ForwardResult::NotSent) {
    // Sent again, the mail could reach its requesters twice; they ask again if they did not get it.
    ctx_.log.Write("Mail " + StripSpaces(number) + " for " + recipients +
                   " may have left, but AOL did not say so; it is not sent again");
    ctx_.record.Ended({RequestKind::Mail, recipients, std::to_string(mail), ServedOutcome::Unknown, listed});
    state.SetStatus(Activity::Idle);
    return true;
  }
  // Counted first: the count is the journal's word that the client took the mail.
  AddToMailsSent();
  ++state.DeleteCount;
  ++state.RestartCount;
  const ServedOutcome outcome = result == ForwardResult::Dead ? ServedOutcome::Dead : ServedOutcome::Sent;
  ctx_.record.Ended({RequestKind::Mail, recipients, std::to_string(mail), outcome, listed});
  // Counted: a stop (Exit) that came during the send ends the step here, with nothing said.
  settling.End();

  forwarding_.Announce(forward, forwarded);
  return true;
}

void ServingLoop::ReturnMailRequests(const std::vector<Request>& served) {
  // Requests that came in meanwhile stay behind the ones already waiting, and none twice.
  ctx_.record.Returned(RequestKind::Mail);
  ctx_.state.mailQueue.Requeue(served);
}

std::optional<int> ServingLoop::MailAskedFor(const Request& request) {
  const TextList& catalogue = ctx_.state.List5;
  const auto asked = static_cast<int>(MailNumber(request.what));
  const bool listed = asked >= 0 && asked < catalogue.Count();
  // A request restored from an older journal knows its number alone.
  if (request.subject.empty() || (listed && catalogue.Item(asked) == request.subject)) return asked;
  for (int mail = 0; mail < catalogue.Count(); ++mail) {
    if (catalogue.Item(mail) != request.subject) continue;
    ctx_.log.Write("The catalogue was made again: \"" + request.subject + "\", asked for as mail " +
                   std::to_string(asked) + ", is mail " + std::to_string(mail) + " now, and is served as that");
    return mail;
  }
  return std::nullopt;
}

void ServingLoop::DropMailRequests(const std::string& recipients, const std::string& number, const std::string& why,
                                   std::optional<int> mail) {
  MainState& state = ctx_.state;
  ctx_.log.Write("Mail " + StripSpaces(number) + " for " + recipients + " is not sent, " + why +
                 "; the requests are dropped");
  const std::string item = mail ? std::to_string(*mail) : std::to_string(MailNumber(number));
  ctx_.record.Ended({RequestKind::Mail, recipients, item, ServedOutcome::Dropped, {}});
  state.chatQueue.Append(recipients + " [" + StripSpaces(number) + "] " + kCouldNotBeSent);
  state.SetStatus(Activity::Idle);
}

void ServingLoop::DropListRequests(const std::string& names) {
  MainState& state = ctx_.state;
  ctx_.log.Write("The lists for " + names + " are not sent; the list requests are dropped");
  ctx_.record.Ended({RequestKind::List, names, ListNumbers(state.ListTotal), ServedOutcome::Dropped, {}});
  state.chatQueue.Append(names + " [Lists] " + kCouldNotBeSent);
  EndListsStep();
  state.SetStatus(Activity::Idle);
}

}  // namespace torvin
