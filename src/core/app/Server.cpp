/*
 * Builds the server's parts around one shared state and context, connects their events and carries
 * the program from start to end. Timers, buttons and menu items reach the parts through callbacks
 * set in Wire, and what the serving and intake code records passes through record_ to the journal.
 * The calls go in order: construction, KeepRunRecords if records are wanted, StartUp, then Exit or
 * Close. Both endings share ending_ and WriteSettingsAtEnd, since the run's counts may be folded
 * into the stored totals only once.
 */
#include "core/app/Server.h"

#include "core/app/RunRestore.h"
#include "core/app/ServedMails.h"
#include "core/app/ShutdownSettings.h"
#include "core/app/StartupSettings.h"
#include "core/control/Announcements.h"
#include "core/forms/FormOps.h"
#include "core/intake/Warnings.h"
#include "core/menus/ScreenNameMenu.h"

namespace torvin {

// Members are built in the header's order, so state_, aol_, scanner_ and record_ exist before
// ctx_, and ctx_ before the parts that take it. record_ is handed out while it points nowhere;
// KeepRunRecords aims it at the journal later.
Server::Server(WindowSystem& ws, EventLoop& loop, Dialogs& dialogs, SettingsStore& settings, Log& log,
               const Timeouts& timeouts, std::uint64_t seed)
    : loop_(loop),
      settings_(settings),
      log_(log),
      timeouts_(timeouts),
      state_(loop),
      ban_(settings),
      chatMessages_(settings),
      aol_(ws, loop, state_, timeouts_, log),
      scanner_(ws, loop),
      fileTrouble_(state_.form, dialogs, loop),
      ctx_{state_, menu_, aol_, scanner_, dialogs, loop, log, timeouts_, record_},
      random_(seed),
      forwarding_(ctx_, random_, [this] { return chatMessages_.List1().Items(); }),
      housekeeping_(ctx_),
      serving_(ctx_, forwarding_, housekeeping_),
      rhythm_(ctx_),
      startStop_(ctx_),
      pause_(ctx_),
      catalogue_(ctx_),
      intake_(
          state_, menu_, [this] { return ban_.Rules(); }, record_, log),
      statistics_(state_, settings, dialogs, loop, [this] { return ServedDay(); }),
      chatRoomScanner_(ws, loop),
      chatRoom_(chatRoomScanner_, loop, state_.chatQueue, menu_.ChatAndServe),
      bannedList_(ctx_,
                  [this](const ListBox& list, std::string_view name) {
                    // A name seen twice while the room's people are listed counts against the chatter the
                    // server heard last, as a duplicate request does.
                    return CheckDuplicate(state_, ban_.Rules(), record_, state_.OldWho, list, name);
                  }),
      settingsMenu_(ctx_),
      exit_(
          ctx_, settings_, [this] { WriteSettingsAtEnd(); }, [this] { End(); }),
      tools_(ctx_),
      clientWatch_(state_, aol_.windows, loop) {
  Wire();
}

void Server::Wire() {
  state_.Req.onTick = [this] { serving_.Tick(); };
  state_.ChatSends.onTick = [this] { rhythm_.ChatSendsTick(); };
  state_.Lists.onTick = [this] { rhythm_.ListsTick(); };
  state_.Advertises.onTick = [this] { rhythm_.AdvertisesTick(); };
  state_.ChatSends.SetEnabled(true);
  state_.chatQueue.onChange = [this] {
    if (!state_.chatQueue.Empty()) state_.ChatSends.Wake();
  };

  state_.Start.onClick = [this] { startStop_.Click(); };
  state_.Refresher.onClick = [this] { RefreshCatalogue(); };
  state_.PauseEverything.onClick = [this] { pause_.Click(); };
  state_.Options.onClick = [this] { ShowOptionsMenu(); };
  state_.Label2.onMouseDown = [this] { FormDrag(state_.form); };
  state_.List4.onDoubleClick = [this] { bannedList_.DoubleClick(); };
  state_.List4.onMouseDown = [this](MouseButton button) { bannedList_.MouseDown(button); };
  for (WindowForm* form : SecondaryForms()) form->screenSize = [this] { return aol_.context.ws().ScreenSizeTwips(); };

  menu_.Banning.onClick = [this] { ban_.Show(); };
  menu_.MessagesItem.onClick = [this] { ShowChatMessages(); };
  menu_.ChatAndServe.onClick = [this] {
    menu_.ChatAndServe.checked = true;
    chatRoom_.Show();
  };
  menu_.ViewMailingStatistics.onClick = [this] { statistics_.Show(); };
  WireScreenNameMenu(menu_, state_, record_);
  settingsMenu_.Wire();
  menu_.Exit.onClick = [this] {
    // A second Exit, or a close after it, would fold the counts again, so ending_ is set before
    // anything else happens.
    if (ending_) return;
    ending_ = true;
    // Exit hides the main window while it waits for the room; no other window stays in view.
    HideSecondaryWindows();
    exit_.Choose();
  };
  menu_.FlashmailSorter.onClick = [this] { tools_.sorter.Click(); };
  menu_.KillFlashMailDupes.onClick = [this] { tools_.killer.Click(); };
  menu_.SendMailingReport.onClick = [this] { tools_.report.Click(); };
  menu_.DeleteOldLists.onClick = [this] { tools_.cleaner.Click(); };

  SubscribeChatIntake(scanner_, intake_);
}

void Server::ShowOptionsMenu() {
  const Rect& button = state_.Options.bounds;
  menu_.Popup(menu_.Settings, button.left, button.Bottom());
}

// Wire gives these windows their screen size and Exit hides them, so a new secondary window needs
// a place here to get both.
std::array<WindowForm*, 4> Server::SecondaryForms() {
  return {&statistics_.Form(), &chatMessages_.Form(), &ban_.Form(), &chatRoom_.Form()};
}

void Server::HideSecondaryWindows() {
  for (WindowForm* form : SecondaryForms()) {
    if (form->Visible()) form->SetState(WindowState::Hidden);
  }
}

void Server::ShowChatMessages() {
  if (state_.Serving()) {
    NotOnTopWhile notOnTop(state_.form);
    ctx_.dialogs.MessageBox("ERROR", "You Can't Change The Chat Messages When The Server Is On. ", BoxButtons::Ok);
    return;
  }
  chatMessages_.Show();
}

// The order matters: localTime is copied before it is moved into the log; the old lines are
// counted before onAdded is set, so a mail counts either from the file or as it ends; the journal
// comes after the log it is given.
void Server::KeepRunRecords(DurableFiles& files, const std::string& settingsPath,
                            std::function<std::string()> localTime) {
  files_ = &files;
  localTime_ = localTime;
  served_ =
      std::make_unique<ServedLog>(files, ServedLogPathFor(settingsPath), std::move(localTime), log_, fileTrouble_);
  CountServedMails(served_->Contents(), mailsPerHour_);
  served_->onAdded = [this](const std::string& time, const ServedRequest& request) {
    const std::optional<LocalHour> hour = LocalHourOf(time);
    if (hour && IsMailServed(request)) mailsPerHour_.Count(*hour);
  };
  journal_ = std::make_unique<RunJournal>(files, JournalPathFor(settingsPath), *served_, log_, fileTrouble_);
  record_.to = journal_.get();
}

void Server::CutPower() {
  if (journal_) journal_->Cut();
  record_.to = nullptr;
}

void Server::RefreshCatalogue() {
  catalogue_.Click();
  // Only a finished catalogue may decide this: after an incomplete build, requests could be
  // dropped for mails it had merely not listed.
  if (state_.Catalogue() == CatalogueStage::Made) DropRequestsBeyondCatalogue(state_, record_, log_);
}

DayOfMails Server::ServedDay() const {
  const std::optional<LocalHour> now = localTime_ ? LocalHourOf(localTime_()) : std::nullopt;
  if (now) return mailsPerHour_.DayEndingAt(*now);
  DayOfMails none;
  // Without a readable local time no counts are shown, and the loop's clock gives the hour: 50580
  // seconds, which is 14:03, gives 14.
  none.last = static_cast<LocalHour>(loop_.clock().TimeOfDay() / 3600);
  return none;
}

// The journal hears the new absolute totals before the store is touched, and hears that they are
// stored only once they read back, so a stop in between can be mended by storing them again. With
// 1200 stored and 35 mails sent it is told 1235. The counts must be read before
// WriteShutdownSettings, which replaces them in state_ with the totals.
void Server::WriteSettingsAtEnd() {
  if (journal_) {
    SettleUnfinishedSend(*journal_, *files_, log_);
    const std::string mails = ReadSetting(settings_, "Mails");
    const std::string lists = ReadSetting(settings_, "Mails2");
    journal_->Ending(FoldCounts(mails, lists, state_.mailsSent.Text(), state_.ListsSent));
  }
  if (!WriteShutdownSettings(state_, menu_, ban_, settings_)) {
    // The journal keeps the run's counts: the next start folds them in, as after a crash.
    state_.SetStatus("Status: Could Not Save The Settings");
    // By now state_ holds the folded totals, no longer the run's own counts.
    log_.Write("The settings file could not be written: the totals of " + state_.mailsSent.Text() + " mails and " +
               std::to_string(state_.ListsSent) + " lists, and every setting, are not stored");
    fileTrouble_.CannotWrite(KeptFile::Settings, {});
    return;
  }
  if (journal_) journal_->TotalsStored();
}

std::string Server::StartUp() {
  StayOnTop(state_.form);
  CenterForm(state_.form, aol_.context.ws().ScreenSizeTwips());
  state_.User.SetText(aol_.windows.GetUser());
  // A stored "Handle" replaces the client's user name set just above, so this order decides which
  // one wins.
  ApplyStartupSettings(state_, menu_, ban_, settings_, log_);
  state_.RestartCount = 0;
  state_.DeleteCount = 0;
  chatMessages_.Load();
  // Comes before the announcements, which read "Mails" from the store and so include what the
  // restore folded in. journal_ and files_ are set together in KeepRunRecords.
  const std::string restored =
      journal_ ? RestoreRun(state_, settings_, *journal_, *files_, log_) : "nothing: no journal is kept";

  ChatQueue& queue = state_.chatQueue;
  queue.Append(kProductLine);
  queue.Append(ServerStatusLine("Loaded"));
  queue.Append(TotalMailsLine(ReadSetting(settings_, "Mails")));
  AppendDownloadLink(state_);
  clientWatch_.Start();
  return restored;
}

void Server::Close() {
  if (ending_) return;
  ending_ = true;
  state_.form.visible = false;
  // A forward whose send was pressed is counted and logged before the settings hold the totals;
  // nothing else drives the client after them.
  exit_.StopWhatIsRunning();
  WriteSettingsAtEnd();
  aol_.mailbox.CloseWindowsLeftOpen();
  End();
}

// onEnd takes the place of Quit, so a handler that is set must see to stopping the loop itself.
void Server::End() {
  if (onEnd) {
    onEnd();
  } else {
    loop_.Quit();
  }
}

}  // namespace torvin
