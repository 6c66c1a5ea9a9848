#pragma once

#include <cstdint>
#include <string>

#include "core/aol/Activity.h"
#include "core/aol/MainWindowLink.h"
#include "core/control/BannedNames.h"
#include "core/control/ChatQueue.h"
#include "core/control/RequestQueue.h"
#include "core/control/WarningsLeft.h"
#include "core/forms/Controls.h"
#include "core/forms/Int16Counter.h"
#include "core/forms/ShownNumber.h"
#include "core/forms/ShownTotal.h"
#include "core/forms/TextList.h"
#include "core/winsys/EventLoop.h"
#include "core/winsys/WindowSystem.h"

namespace torvin {

inline constexpr const char* kDefaultMailMessage =
    "You requested this mail, there for you can't toss me. If you do toss me this mail will go to "
    "American Online and they will see that you requested it in an illegal room and toss you to. "
    "Have a good day!";
inline constexpr const char* kDefaultAscii = "\u2013\u2022\u00B4)";

// Where the catalogue of the flashmail stands: none made from the folder as it stands, one being
// made (a refresh runs), or one made (the last refresh finished and found the folder holding it).
enum class CatalogueStage { None, BeingMade, Made };

// The main window: the server's control panel and the home of its shared state. One object,
// created first and handed to every part of the program that reads or changes it. What the
// server decides on is held as values (`Serving`, `Doing`, the thresholds); the controls that
// show them (`Start`'s caption, the status line, the hidden boxes) are written with them and
// never read back to decide.
struct MainState final : MainWindowLink {
  explicit MainState(EventLoop& loop)
      : Req(loop, 1), ChatSends(loop, 530), Lists(loop, 30000), Advertises(loop, 30000) {
    LayOut();
  }
  MainState(const MainState&) = delete;
  MainState& operator=(const MainState&) = delete;

  void SetStatus(Activity activity) override {
    activity_ = activity;
    Status.SetCaption(StatusText(activity));
  }
  void SetStatus(std::string text) override {
    activity_ = Activity::Other;
    Status.SetCaption(std::move(text));
  }
  // What the server is at, as the status line last told it.
  Activity Doing() const { return activity_; }
  const std::string& ChatDecoration() const override { return Ascii; }
  // The queue of requests of `kind`.
  RequestQueue& QueueOf(RequestKind kind) {
    switch (kind) {
      case RequestKind::Mail:
        return mailQueue;
      case RequestKind::List:
        return listQueue;
      case RequestKind::Find:
        break;
    }
    return findQueue;
  }
  // Whether the server serves: from a start until its stop. `Start` reads "&stop" while it does
  // and "&start" otherwise.
  bool Serving() const { return serving_; }
  void SetServing(bool serving) {
    serving_ = serving;
    Start.SetCaption(serving ? "&stop" : "&start");
  }
  // Where the catalogue stands. `Start` is enabled only while one is made: it is pressed to serve
  // from it and, while serving, to stop.
  CatalogueStage Catalogue() const { return catalogue_; }
  void SetCatalogue(CatalogueStage stage) {
    catalogue_ = stage;
    Start.SetEnabled(stage == CatalogueStage::Made);
  }
  // Puts the window's size and its visible controls' places in order.
  void LayOut();

  FormModel form;

  // Visible controls.
  Label Label2{"torvin' server v2.5 \u00B7 vyre"};
  Label Label1{"Pending - 0"};
  Label Label3{"Banned - 0"};
  Label Label4{"List - 0"};
  ListBox List1;  // shows the mail requests (mailQueue)
  ListBox List4;  // shows the banned screen names (banned)
  ListBox List2;  // shows the list requests (listQueue)
  Button Start{"&start", false};
  Button Refresher{"&refresh", true};
  Button PauseEverything{"&pause", false};
  Button Options{"&options", true};
  Label Status{StatusText(Activity::Idle)};

  // Hidden controls holding state.
  TextBox User{"UnKnown"};
  TextBox MMessage{kDefaultMailMessage};
  TextBox BLSize{"0"};
  TextBox RestartTime{"0"};
  TextBox DeleteTime{"200"};
  Label TTMail{"0"};
  ListBox List3;    // shows the find requests (findQueue)
  TextList List5;   // subjects of the requestable mails; item n is mail number n
  ListBox List6;    // the chat room's members
  ListBox Warning;  // shows the warnings left per chatter (warningsLeft)
  ListBox List7;    // flashmail sorter's work list
  ListBox List8;    // old-list cleaner's subjects

  // Timers.
  Timer Req;         // the serving loop; on only while serving
  Timer ChatSends;   // says one queued chat line per tick
  Timer Lists;       // the list rhythm
  Timer Advertises;  // the advertising rhythm

  // Public variables.
  std::int16_t RestartCount = 0;
  Int16Counter ListsSent;
  std::int16_t DeleteCount = 0;
  std::int16_t ListSize = 250;
  // Pacing, in seconds: 0 Fast, 0.5 Medium, 1 Slow (the Speed menu).
  double Speed = 0;
  std::int16_t Finds = 200;
  std::string Ascii = kDefaultAscii;
  std::string Message;  // the greeting of the last forward, said again while there are none to draw
  std::string RoomName;
  std::string OldWho;
  // The product's download page (the settings key "Download"), named by the link line of the
  // announcements and in every mail the server forwards; empty: none is named anywhere.
  std::string DownloadPage;

  // Private members.
  int ListTotal = 0;
  bool ListsDue = false;
  bool AdvertDue = false;
  bool StatsDue = false;

  ChatQueue chatQueue;

  // The request queues, each shown in its list box, which only the queue writes.
  RequestQueue mailQueue{List1};
  RequestQueue listQueue{List2};
  RequestQueue findQueue{List3};

  // The screen names the server ignores, shown in `List4`, which only they write.
  BannedNames banned{List4};
  // The warnings left per chatter, shown in `Warning`, which only they write.
  WarningsLeft warningsLeft{Warning};

  // The operator's thresholds, each shown in its hidden box: mails sent before the sent mail is
  // deleted (`DeleteTime`), before the client is restarted (`RestartTime`, 0 for never), and the
  // most mails a block request may span (`BLSize`). Set where the settings file is read and where
  // the operator changes them in the menu.
  ShownNumber deleteAfter{DeleteTime, 200};
  ShownNumber restartAfter{RestartTime, 0};
  ShownNumber blockLimit{BLSize, 0};

  // The mails forwarded in this run, shown in `TTMail`; once the run ends, the stored total they
  // are folded into.
  ShownTotal mailsSent{TTMail};

 private:
  bool serving_ = false;
  CatalogueStage catalogue_ = CatalogueStage::None;
  Activity activity_ = Activity::Idle;
};

}  // namespace torvin
