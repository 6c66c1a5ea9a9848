#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "aol/MainWindowLink.h"
#include "aol/Outcome.h"
#include "aol/Timeouts.h"
#include "aol/Waiter.h"
#include "forms/Controls.h"
#include "forms/TextList.h"
#include "winsys/EventLoop.h"
#include "winsys/Log.h"
#include "winsys/WindowSystem.h"

namespace torvin {

// The AOL client, driven from outside through its windows. Every operation is written only
// against WindowSystem; windows are found afresh each time. Failures are results: 0, false or
// empty text. Every wait is bounded by `timeouts`; when one runs out the operation says so in the
// status line and the log (with what it last saw, through its Waiter) and returns its failure result.
class Automation {
 public:
  Automation(WindowSystem& ws, EventLoop& loop, MainWindowLink& window, const Timeouts& timeouts, Log& log);

  WindowSystem& ws() { return ws_; }
  EventLoop& loop() { return loop_; }
  // The waits of the client's automation and of those who drive it.
  Waiter& waiter() { return waiter_; }

  // --- Window map and navigation ---
  Hwnd Frame();                 // top-level "AOL Frame25"
  Hwnd Mdi();                   // its "MDIClient"
  Hwnd Toolbar();               // "AOL Toolbar" > "_AOL_Toolbar"
  Hwnd ToolbarIcon(int k);      // the k-th "_AOL_Icon" of the toolbar
  Hwnd MdiChild(std::string_view caption);  // "AOL Child" under the MDI area with exactly that caption
  Hwnd FindChatRoom();
  Hwnd FindOpenMail();
  Hwnd FindSendWindow();
  Hwnd FindMailboxTabs();
  bool IsOnline();
  std::string GetUser();
  void GoKeyword(std::string_view text);
  void RunAolMenu(int menu, int item);
  void OpenFlashmailWindow();
  void CloseOnlineTimer();
  void AnswerStayOnline();
  // Opens toolbar icon k's drop-down menu and posts `keys` to it (each key down and up, except
  // the ones marked down-only). False when the menu did not show in time.
  struct MenuKey {
    int key;
    bool downOnly = false;
  };
  bool ToolbarDropDown(int icon, bool movePointer, const std::vector<MenuKey>& keys);

  // --- Chat room ---
  // Says `text` in the room, decorated. True once the room took it; false when no room is open or
  // it has no input line or send button, so that the line is kept for a later try.
  bool ChatSend(const std::string& text);
  // The room's members but the server itself, read from the client's memory in the order of the
  // room's list; none when no room is open.
  std::vector<std::string> RoomMembers();

  // --- Mailbox ---
  Hwnd FlashmailWindow();  // "AOL Child" captioned exactly "Incoming/Saved Mail"
  Hwnd FlashmailList();    // its "_AOL_Tree"
  // The flashmail folder's items as it stands now: how many, and each one's subject read when
  // asked (one call to the client each), so that the caller may handle events in between.
  class FolderSubjects {
   public:
    FolderSubjects(WindowSystem& ws, Hwnd list, int count) : ws_(ws), list_(list), count_(count) {}
    int Count() const { return count_; }
    std::string Subject(int index) const;

   private:
    WindowSystem& ws_;
    Hwnd list_;
    int count_;
  };
  FolderSubjects FlashmailSubjects();
  std::string FlashmailSubject(int index);
  void OpenFlashmailItem(int index);
  static std::string ReplaceText(std::string_view text, std::string_view search, std::string_view replacement);
  // Sent once the client has taken the mail (its Write Mail window closed after the send);
  // Refused when the client answered the send with its alert (the recipient cannot receive mail,
  // so a new try would be refused too); NotSent when it was never written or never left for any
  // other reason; Unknown when the client stopped answering after the send was pressed and did not
  // answer again in time, so that the mail may or may not have left: it must not be sent again
  // blindly. Only a new Write Mail window is ever written into.
  enum class MailOutcome { Sent, Refused, NotSent, Unknown };
  MailOutcome WriteMail(const std::string& recipient, const std::string& subject, const std::string& body);
  // A mail of the catalogue to the server itself: Sent once the client has taken it (its Write
  // Mail window closed after the send). The windows a silent client opens for it once it answers
  // again are closed.
  MailOutcome WriteListMail(const std::string& recipient, const std::string& subject, const std::string& body);
  // Closes the read-mail and send windows (all but a kept send window) and answers the client's
  // questions about them, within `limit` (default `timeouts.closeMailWindows`).
  void CloseMailWindows(std::optional<Micros> limit = std::nullopt);
  // For a program that is ending: the mail windows an unfinished operation left open in the
  // client, the kept send window too, closed within a few seconds.
  void CloseWindowsLeftOpen();
  // Answers the client's "America Online" boxes; only the undeliverable alert among them is
  // noted as answered, until TakeAlertAnswered asks.
  void DismissAolAlert();
  // Whether the undeliverable alert was answered since the last asking; asking forgets it.
  bool TakeAlertAnswered();
  // The send window that CloseMailWindows leaves open (the forward being sent, or the Write Mail
  // window kept for the next mail); 0: none is kept.
  void KeepSendWindow(Hwnd window) { keptSendWindow_ = window; }
  // Whether the client's undeliverable alert shows: the "America Online" box that says some
  // recipients could not receive the mail, told from the client's other boxes by its words.
  bool AlertShows();
  // The client's answer to the send just pressed in `sendWindow`: true once that window has closed
  // or the "America Online" alert shows; false when the client signed off or `limit` ran out first
  // (the mail never left).
  bool AwaitSendOutcome(Hwnd sendWindow, Micros limit);
  // What became of a mail whose send, pressed in `sendWindow`, the client did not answer in time.
  // A client that answers was given its time: NotSent. One that has stopped answering is waited
  // for (`timeouts.clientAnswer`) and then asked again: Sent when the window has gone, Refused
  // when the alert shows, NotSent when the window still waits; Unknown when it never answered.
  MailOutcome SettleUnansweredSend(Hwnd sendWindow);

  // --- The client's life ---
  // Whether the client's program runs and handles its messages now.
  bool Answers();
  // Waits for the client to handle its messages again, looking a few times a second; true once it
  // does, false when it is gone or `limit` has passed. Tells the operator meanwhile.
  bool AwaitAnswer(Micros limit);

  // --- Session ---
  void RestartAol(const std::string& room);
  std::string GetAolPath();
  void SetAolPreferences();
  // Skipped at once while the client is not signed on.
  void ImsOff();
  void ImsOn();
  void SendInstantMessage(const std::string& recipient, const std::string& message);
  void EnterPrivateRoom(const std::string& room);
  // Done once the client's Automatic AOL run has finished; NotDone when it never started, the
  // client signed off or the run did not finish in time.
  Outcome RunAutomaticAol();

  // --- Mail housekeeping ---
  void ClearMailWaiting();
  void DeleteSentMail();
  void ShrinkMailWindows();

 private:
  // Repeats `pass` until it gives true. Gives false when `limit` has passed first (reporting
  // `what` and lastSeen()) or when the loop is quitting (quietly). Pumping, when wanted, is the
  // pass's own business; a pass that does not pump is charged kLookCost so that time always moves.
  bool Repeat(std::string_view what, Micros limit, const std::function<bool()>& pass,
              const std::function<std::string()>& lastSeen, bool pumps = true);
  // Repeats `look` (pumping events before each try when `pump`) until it gives a window or
  // `limit` passes. On timeout reports `what` and gives 0.
  Hwnd WaitForWindow(const char* what, Micros limit, const std::function<Hwnd()>& look, bool pump = true);
  // A short description of a window for the log: its class and caption, or "no window".
  std::string Describe(Hwnd window);

  // The child of `parent` of class `cls` (and caption `title`), 0 when `parent` is 0: a missing
  // parent never turns a child search into a search of the top-level windows.
  Hwnd Child(Hwnd parent, std::string_view cls, std::optional<std::string_view> title = std::nullopt);
  // The client's visible pop-up menu, waited for without pumping events; 0 on timeout. A menu of
  // another program, this one's own included (the operator may have the settings menu open at
  // that moment), is never taken for it: the keys meant for the client's menu would choose there.
  Hwnd WaitForPopupMenu();
  void PostMenuKeys(Hwnd menu, const std::vector<MenuKey>& keys);
  // Brings a window to the top and shrinks it to 1 by 1 pixel, position kept.
  void ShrinkToDot(Hwnd window);
  // The preferences window once it shows its four page labels; 0 on timeout.
  Hwnd WaitForPreferences();
  // One page of the preferences: opens it by its icon, sets its check boxes, presses OK.
  struct CheckSetting {
    int box;
    bool set;
  };
  bool SetPreferencesPage(Hwnd preferences, int icon, std::string_view caption, const std::vector<CheckSetting>& boxes);
  // Presses a list's delete icon until a pass reads the list empty.
  bool DeleteUntilEmpty(const char* what, Hwnd list, Hwnd deleteIcon);
  // Shrinks a mail window to a dot, runs the frame menu item that follows and pauses.
  void ShrinkMailWindow(Hwnd window);

  // The steps of RestartAol. Closes the client (announcing the restart when it was signed on).
  void CloseClient();
  // Starts the client; its sign-on window once shown, 0 when it did not show in time.
  Hwnd LaunchClient();
  // Presses Sign On until the client is signed on; false when it did not sign on in time.
  bool SignOn(Hwnd signOn);
  // Closes the windows the client opens after signing on, opens the flashmail, switches instant
  // messages off, sets the preferences and shrinks the mail windows.
  void SettleAfterSignOn();
  // Enters the private room `room`, answering the client's alerts, until its window is open.
  void OpenChatRoom(const std::string& room);

  static constexpr Micros kLeavingCloseLimit = Seconds(5);
  // The cost charged to one look of a wait that does not pump events.
  static constexpr Micros kLookCost = 100;

  WindowSystem& ws_;
  EventLoop& loop_;
  MainWindowLink& window_;
  const Timeouts& timeouts_;
  Log& log_;
  Waiter waiter_;
  // While the client is restarted, its absence is expected.
  bool restarting_ = false;
  Hwnd keptSendWindow_ = 0;
  bool alertAnswered_ = false;
};

}  // namespace torvin
