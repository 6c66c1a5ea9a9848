#include "app/Server.h"

#include "app/ShutdownSettings.h"
#include "app/StartupSettings.h"
#include "control/Announcements.h"
#include "forms/FormOps.h"
#include "intake/Warnings.h"
#include "menus/ScreenNameMenu.h"

namespace torvin {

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
      ctx_{state_, menu_, aol_, scanner_, dialogs, loop, log, timeouts_},
      random_(seed),
      forwarding_(ctx_, random_, [this] { return chatMessages_.List1().Items(); }),
      housekeeping_(ctx_),
      serving_(ctx_, forwarding_, housekeeping_),
      rhythm_(ctx_),
      startStop_(ctx_),
      pause_(ctx_),
      catalogue_(ctx_),
      intake_(state_, menu_, [this] { return ban_.Rules(); }),
      statistics_(state_, settings, dialogs, loop),
      chatRoomScanner_(ws, loop),
      chatRoom_(chatRoomScanner_, loop, state_.chatQueue, menu_.ChatAndServe),
      bannedList_(ctx_),
      settingsMenu_(ctx_),
      exit_(ctx_, settings_, [this] { WriteShutdownSettings(state_, menu_, ban_, settings_); }, [this] { End(); }),
      tools_(ctx_) {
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
  state_.Refresher.onClick = [this] { catalogue_.Click(); };
  state_.PauseEverything.onClick = [this] { pause_.Click(); };
  state_.Options.onClick = [this] { ShowOptionsMenu(); };
  state_.Label2.onMouseDown = [this] { FormDrag(state_.form); };

  menu_.Find("Text42")->onClick = [this] { ban_.Show(); };
  menu_.Find("Text25")->onClick = [this] { ShowChatMessages(); };
  menu_.ChatAndServe.onClick = [this] {
    menu_.ChatAndServe.checked = true;
    chatRoom_.Show();
  };
  menu_.Find("Text34")->onClick = [this] { statistics_.Show(); };
  WireScreenNameMenu(menu_, state_);
  settingsMenu_.Wire();
  menu_.Exit.onClick = [this] {
    if (ending_) return;
    ending_ = true;
    exit_.Choose();
  };
  menu_.Find("Text31")->onClick = [this] { tools_.sorter.Click(); };
  menu_.Find("Text32")->onClick = [this] { tools_.killer.Click(); };
  menu_.Find("Text33")->onClick = [this] { tools_.report.Click(); };
  menu_.Find("Text41")->onClick = [this] { tools_.cleaner.Click(); };

  SubscribeChatIntake(scanner_, intake_);
  aol_.checkDuplicate = [this](ListBox& list, const std::string& name) {
    return CheckDuplicate(state_, ban_.Rules(), list, name);
  };
}

void Server::ShowOptionsMenu() {
  const Rect& button = state_.Options.bounds;
  menu_.Popup(menu_.Settings, button.left, button.Bottom());
}

void Server::ShowChatMessages() {
  if (state_.Serving()) {
    NotOnTopWhile notOnTop(state_.form);
    ctx_.dialogs.MessageBox("ERROR", "You Can't Change The Chat Messages When The Server Is On. ", BoxButtons::Ok);
    return;
  }
  chatMessages_.Show();
}

void Server::StartUp() {
  StayOnTop(state_.form);
  CenterForm(state_.form, aol_.ws().ScreenSizeTwips());
  state_.User.SetText(aol_.GetUser());
  ApplyStartupSettings(state_, menu_, ban_, settings_);
  state_.RestartCount = 0;
  state_.DeleteCount = 0;
  chatMessages_.Load();

  ChatQueue& queue = state_.chatQueue;
  queue.Append(kProductLine);
  queue.Append(ServerStatusLine("Loaded"));
  queue.Append(TotalMailsLine(ReadSetting(settings_, "Mails")));
  queue.Append(DownloadLinkLine(state_));
}

void Server::Close() {
  if (ending_) return;
  ending_ = true;
  state_.form.visible = false;
  WriteShutdownSettings(state_, menu_, ban_, settings_);
  aol_.CloseWindowsLeftOpen();
  End();
}

void Server::End() {
  if (onEnd) {
    onEnd();
  } else {
    loop_.Quit();
  }
}

}  // namespace torvin
