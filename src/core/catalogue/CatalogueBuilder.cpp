#include "core/catalogue/CatalogueBuilder.h"

#include "core/aol/FolderItems.h"
#include "core/aol/WindowMap.h"
#include "core/catalogue/CatalogueCheck.h"
#include "core/control/Announcements.h"
#include "core/control/RoomWait.h"
#include "core/forms/FormOps.h"
#include "core/winsys/Messages.h"
#include "core/winsys/WindowOps.h"

namespace torvin {

namespace {
constexpr int kFolderDeleteIcon = 4;
// Seconds between two looks at a filling folder list; two equal counts that far apart mean full.
constexpr double kFolderFillLook = 2;

int FolderCount(WindowSystem& ws, Hwnd list) {
  return list == 0 ? 0 : static_cast<int>(ws.SendMessage(list, msg::kListGetCount, 0, 0));
}
}  // namespace

void CatalogueBuilder::Click() {
  MainState& state = ctx_.state;
  if (state.Serving()) {
    NotOnTopWhile notOnTop(state.form);
    ctx_.dialogs.MessageBox("ERROR", "Stop The Server Before Refreshing The Lists.", BoxButtons::Ok);
    return;
  }
  state.Refresher.SetEnabled(false);
  state.SetCatalogue(CatalogueStage::BeingMade);
  Refresh();
  // A refresh that did not finish leaves no catalogue: the folder may no longer hold the old one.
  if (state.Catalogue() == CatalogueStage::BeingMade) state.SetCatalogue(CatalogueStage::None);
  state.Refresher.SetEnabled(true);
}

void CatalogueBuilder::Refresh() {
  MainState& state = ctx_.state;
  Automation& aol = ctx_.aol;
  EventLoop& loop = ctx_.loop;
  WindowSystem& ws = ctx_.ws();

  const Hwnd mdi = aol.windows.Mdi();
  CloseWindow(ws, FindChildByTitle(ws, mdi, "Welcome, "));
  CloseWindow(ws, FindChildByTitle(ws, mdi, "Buddy List Window"));
  loop.Pause(1);
  aol.session.ImsOff();
  loop.PumpEvents();
  loop.Pause(1);

  state.SetStatus("Status: Setting AOL Preferences");
  state.chatQueue.Append(ServerNotice("Setting Preferences"));
  WaitForRoomByPauses(ctx_);
  aol.session.SetAolPreferences();
  loop.Pause(1);
  aol.mailbox.ShrinkMailWindows();
  state.chatQueue.Append(ServerNotice("Done Setting Preferences"));
  WaitForRoomByPauses(ctx_);

  state.SetStatus("Status: Transfering FlashMail To Server");
  state.List5.Clear();
  if (aol.windows.Frame() == 0) {
    Stop(StatusText(Activity::ClientNotRunning), "");
    return;
  }
  if (aol.mailbox.FlashmailWindow() == 0) aol.windows.OpenFlashmailWindow();
  if (!WaitForFolder()) {
    // A client that does not answer did not open the folder; the folder itself may be fine.
    if (!aol.context.Answers()) {
      Stop("Status: AOL Did Not Answer",
           "AOL Did Not Answer While Torvin' Server Opened Your Incoming/Saved Mail. Refresh Again Once AOL Answers.");
      return;
    }
    GiveUp("Torvin' Server Could Not Open Your Incoming/Saved Mail. Open It In AOL, Then Refresh Again.");
    return;
  }
  const Hwnd box = aol.mailbox.FlashmailWindow();
  if (!ReadFolder()) {
    Stop("Status: AOL Did Not Answer",
         "AOL Did Not Answer While Torvin' Server Read Your Incoming/Saved Mail. Refresh Again Once AOL Answers.");
    return;
  }
  MinimizeWindow(ws, box);
  if (state.List5.Empty()) {
    ctx_.log.Write("The Incoming/Saved Mail list held no mails to serve; last saw: " +
                   std::to_string(FolderCount(ws, aol.mailbox.FlashmailList())) + " items");
    GiveUp("Your Incoming/Saved Mail Holds No Mails To Serve. Save Some Mails There, Then Refresh Again.");
    return;
  }

  state.SetStatus("Status: Checking For Old Lists");
  state.ListTotal = RemoveOldLists();
  if (state.ListTotal > 0) {
    if (AskToReuseOldLists(state.ListTotal) == BoxAnswer::Yes) {
      ReuseOldLists();
      return;
    }
    DeleteOldLists();
  }
  MakeNewLists();
}

BoxAnswer CatalogueBuilder::AskToReuseOldLists(int oldLists) {
  NotOnTopWhile notOnTop(ctx_.state.form);
  return ctx_.dialogs.MessageBox("REUSE OLD LISTS",
                                 "Torvin' Server Has Found " + std::to_string(oldLists) +
                                     " Lists That Are Old, Would You Like To Reuse Them?\r(IF PROBLEMS OCCUR YOU MIGHT "
                                     "WANT TO JUST MAKE NEW ONES)",
                                 BoxButtons::YesNo);
}

bool CatalogueBuilder::WaitForFolder() {
  Mailbox& mailbox = ctx_.aol.mailbox;
  // The refresh tells the operator in a box of its own; the log says what the wait last saw.
  const TimeoutReport report = TimeoutReport::LogLastSeen("the Incoming/Saved Mail window", [&] {
    return std::string(mailbox.FlashmailWindow() == 0 ? "no such window" : "the window without its list");
  });
  return ctx_.waiter().Until([&] { return mailbox.FlashmailList() != 0; }, ctx_.timeouts.windowOpen, report) ==
         WaitOutcome::Done;
}

bool CatalogueBuilder::ReadFolder() {
  ClientContext& client = ctx_.aol.context;
  LoadSubjects();
  // A client that did not answer gave no count at all, which is not an empty folder.
  if (client.Answers()) return true;
  if (!client.AwaitAnswer(ctx_.timeouts.clientAnswer)) return false;
  ctx_.state.SetStatus("Status: Transfering FlashMail To Server");
  LoadSubjects();
  return client.Answers();
}

void CatalogueBuilder::LoadSubjects() {
  WindowSystem& ws = ctx_.ws();
  EventLoop& loop = ctx_.loop;
  const Hwnd list = ctx_.aol.mailbox.FlashmailList();
  // A folder list fills some time after its window opens, on a slow line in chunks: read it once
  // its count has stopped growing. A folder of fewer than two mails may still be filling, so its
  // count must also have held for `folderFill`.
  // Running out of time is no failure: the subjects are read as they stand.
  const Micros start = loop.Now();
  int last = -1;
  int count = 0;
  const auto filled = [&] {
    count = FolderCount(ws, list);
    return count == last && (count >= 2 || loop.Now() - start >= ctx_.timeouts.folderFill);
  };
  const auto lookAgainLater = [&] {
    last = count;
    loop.Pause(kFolderFillLook);
  };
  ctx_.waiter().Repeat(filled, lookAgainLater, ctx_.timeouts.listComplete,
                       TimeoutReport::LogLastSeen("the Incoming/Saved Mail list to fill",
                                                  [&] { return std::to_string(count) + " mails"; }));
  TextList& subjects = ctx_.state.List5;
  subjects.Clear();
  const Mailbox::FolderSubjects folder = ctx_.aol.mailbox.FlashmailSubjects();
  for (int index = 0; index < folder.Count(); ++index) {
    loop.PumpEvents();
    subjects.Add(folder.Subject(index));
  }
}

void CatalogueBuilder::GiveUp(const std::string& text) {
  MainState& state = ctx_.state;
  state.SetStatus(Activity::Idle);
  NotOnTopWhile notOnTop(state.form);
  ctx_.dialogs.MessageBox("ERROR", text, BoxButtons::Ok);
}

void CatalogueBuilder::Stop(const std::string& status, const std::string& text) {
  MainState& state = ctx_.state;
  ClientWindows& windows = ctx_.aol.windows;
  // A client that is gone or signed off is named, whatever the step was; Start stays disabled
  // until a refresh succeeds.
  const bool gone = windows.Frame() == 0;
  const bool signedOff = !gone && !windows.IsOnline();
  if (gone) {
    state.SetStatus(Activity::ClientNotRunning);
  } else if (signedOff) {
    state.SetStatus(Activity::ClientSignedOff);
  } else {
    state.SetStatus(status);
  }
  const std::string told = gone ? "AOL Closed While Torvin' Server Refreshed The Lists. Start AOL, Then Refresh Again."
                           : signedOff
                               ? "AOL Signed Off While Torvin' Server Refreshed The Lists. Sign On, Then Refresh Again."
                               : text;
  ctx_.log.Write("The refresh stopped: " + told);
  NotOnTopWhile notOnTop(state.form);
  ctx_.dialogs.MessageBox("ERROR", told, BoxButtons::Ok);
}

int CatalogueBuilder::RemoveOldLists() { return ctx_.state.List5.RemoveIf(IsCatalogueMail); }

void CatalogueBuilder::MinimizeFolder() { MinimizeWindow(ctx_.ws(), ctx_.aol.mailbox.FlashmailWindow()); }

void CatalogueBuilder::ReuseOldLists() {
  MainState& state = ctx_.state;
  state.form.topmost = true;
  state.chatQueue.Append(ServerNotice("Using Old Lists"));
  state.SetStatus("Status: Keeping Old Lists");
  MinimizeFolder();
  if (!CheckCatalogue()) return;
  state.SetCatalogue(CatalogueStage::Made);
  state.SetStatus(Activity::Idle);
}

bool CatalogueBuilder::CheckCatalogue() {
  MainState& state = ctx_.state;
  const std::string mismatch = CatalogueMismatch(ctx_.ws(), ctx_.aol.mailbox, state.List5, state.ListTotal);
  if (mismatch.empty()) return true;
  NotServable(mismatch);
  return false;
}

void CatalogueBuilder::NotServable(const std::string& why) {
  MainState& state = ctx_.state;
  ctx_.log.Write("The lists do not match the Incoming/Saved Mail, so nothing can be served from them: " + why);
  state.ListTotal = 0;
  state.SetStatus(kStatusListsNotMade);
  {
    NotOnTopWhile notOnTop(state.form);
    ctx_.dialogs.MessageBox("ERROR", kListsNotMadeText, BoxButtons::Ok);
  }
  state.SetStatus(Activity::Idle);
}

bool CatalogueBuilder::RoomForLists() {
  MainState& state = ctx_.state;
  const int lists = ListsFor(state.List5.Count(), state.ListSize);
  const int room = kFolderCapacity - aolwin::FolderCount(ctx_.ws(), ctx_.aol.mailbox.FlashmailList());
  if (lists <= room) return true;
  ctx_.log.Write("The Incoming/Saved Mail has room for " + std::to_string(room) + " more mails, and the lists need " +
                 std::to_string(lists));
  state.ListTotal = 0;
  GiveUp("Your Incoming/Saved Mail Has No Room For " + std::to_string(lists) +
         " Lists. Delete Some Mails, Then Refresh Again.");
  return false;
}

void CatalogueBuilder::DeleteOldLists() {
  MainState& state = ctx_.state;
  WindowSystem& ws = ctx_.ws();
  state.SetStatus("Status: Deleting Old Lists");
  LoadSubjects();
  const Hwnd box = ctx_.aol.mailbox.FlashmailWindow();
  const Hwnd list = FindChildByClass(ws, box, "_AOL_Tree");
  const Hwnd deleteIcon = NthChild(ws, box, "_AOL_Icon", kFolderDeleteIcon);
  TextList& subjects = state.List5;
  for (int i = 0; i < subjects.Count();) {
    if (!IsCatalogueMail(subjects.Item(i))) {
      ++i;
      continue;
    }
    if (!DeleteFolderItem(list, deleteIcon, i)) {
      // The folder and the subjects would no longer line up; the reload below shows the folder.
      ctx_.log.Write("Deleting an old list: the client did not delete folder item " + std::to_string(i));
      break;
    }
    subjects.Remove(i);
  }
  LoadSubjects();
}

bool CatalogueBuilder::DeleteFolderItem(Hwnd list, Hwnd deleteIcon, int index) {
  WindowSystem& ws = ctx_.ws();
  EventLoop& loop = ctx_.loop;
  const int before = FolderCount(ws, list);
  ws.SendMessage(list, msg::kSetCurSel, index, 0);
  loop.PumpEvents();
  PostClick(ws, deleteIcon);
  loop.PumpEvents();
  // The caller says in the log which item the client did not delete.
  Waiter& waiter = ctx_.waiter();
  Hwnd yes = 0;
  const auto asked = [&] {
    const Hwnd dialog = ws.FindWindow("#32770", "America Online");
    yes = aolwin::Child(ws, dialog, "Button", "&Yes");
    return yes != 0;
  };
  if (waiter.Until(asked, ctx_.timeouts.windowOpen, TimeoutReport::Silent()) != WaitOutcome::Done) return false;
  PostClick(ws, yes);
  const auto deleted = [&] { return FolderCount(ws, list) < before; };
  return waiter.Until(deleted, ctx_.timeouts.windowOpen, TimeoutReport::Silent()) == WaitOutcome::Done;
}

void CatalogueBuilder::MakeNewLists() {
  MainState& state = ctx_.state;
  state.form.topmost = true;
  state.SetStatus("Status: Making New Lists");
  state.ListTotal = 0;
  if (!RoomForLists()) return;
  state.chatQueue.Append(ServerNotice("Making New Lists"));
  WaitForRoomByPauses(ctx_);

  const int perList = state.ListSize;
  std::string body;
  int boundary = perList - 1;
  for (int n = 0; n < state.List5.Count(); ++n) {
    body += std::to_string(n) + ". " + WithoutLeadingBlanks(state.List5.Item(n)) + "\r";
    if (n == boundary) {
      boundary += perList;
      if (!MailList(body)) return;
      body.clear();
    }
  }
  if (!body.empty() && !MailList(body)) return;

  MinimizeFolder();
  state.chatQueue.Append(ServerNotice("Running Automatic AOL"));
  WaitForRoomByPauses(ctx_);
  ctx_.loop.Pause(5);
  state.SetStatus("Status: Running Automatic AOL");
  const Outcome fetched = ctx_.aol.session.RunAutomaticAol();
  state.form.topmost = true;
  if (ctx_.aol.windows.Frame() == 0) {
    state.ListTotal = 0;
    Stop(StatusText(Activity::ClientNotRunning), "");
    return;
  }
  if (fetched != Outcome::Done) {
    NotServable("Automatic AOL did not finish");
    return;
  }
  if (!CheckCatalogue()) return;
  state.chatQueue.Append(ServerNotice("Done Making Lists"));
  state.SetCatalogue(CatalogueStage::Made);
  state.SetStatus(Activity::Idle);
}

bool CatalogueBuilder::MailList(const std::string& body) {
  MainState& state = ctx_.state;
  Automation& aol = ctx_.aol;
  const int number = state.ListTotal + 1;
  state.SetStatus("Status: Sending List");
  const Mailbox::MailOutcome outcome =
      aol.mailbox.WriteListMail(aol.windows.GetUser(), kCatalogueMarker + std::to_string(number), body);
  if (outcome == Mailbox::MailOutcome::Sent) {
    state.ListTotal = number;
    ctx_.loop.PumpEvents();
    ctx_.loop.Pause(3);
    return true;
  }
  // Only lists the client took are counted, and the lists after it would only add to a catalogue
  // that cannot be served.
  const std::string why = "list " + std::to_string(number) + " was not taken by the client";
  if (aol.windows.Frame() != 0 && !aol.windows.IsOnline()) {
    NotServable(why);
    return false;
  }
  ctx_.log.Write("The lists were not made: " + why);
  state.ListTotal = 0;
  const std::string list = "List " + std::to_string(number);
  Stop("Status: Lists Not Made", outcome == Mailbox::MailOutcome::Unknown
                                     ? "AOL Stopped Answering While " + list +
                                           " Was Sent, So The Lists Were Not Made. Refresh Again Once AOL Answers."
                                     : "AOL Did Not Take " + list + ", So The Lists Were Not Made. Refresh Again.");
  return false;
}

}  // namespace torvin
