#pragma once

#include <functional>

#include "core/control/Dialogs.h"
#include "core/control/MailsPerHour.h"
#include "core/control/MainState.h"
#include "core/forms/BarChart.h"
#include "core/forms/ControlTable.h"
#include "core/forms/Controls.h"
#include "core/forms/WindowForm.h"
#include "core/settings/SettingsStore.h"
#include "core/winsys/EventLoop.h"

namespace torvin {

// The window `Stats`, captioned "Statistics": the mails and catalogue lists sent since the
// settings file was first written (the stored "Mails" and "Mails2") and in this run (`TTMail`,
// `ListsSent`). Each pair can be reset, and announced in the room while the server is stopped.
// Beside them, `Chart` draws the mails served in each hour of the last day.
// It keeps no values of its own: what it shows is read from the file, the main window and
// `servedDay`; the run's pair and the chart again every 500 ms while the window is loaded.
class StatisticsWindow {
 public:
  // `servedDay` gives the mails served in each hour of the day up to now.
  StatisticsWindow(MainState& main, SettingsStore& store, Dialogs& dialogs, EventLoop& loop,
                   std::function<DayOfMails()> servedDay);
  StatisticsWindow(const StatisticsWindow&) = delete;
  StatisticsWindow& operator=(const StatisticsWindow&) = delete;

  // The menu item "View Mailing Statistics": loads the window if needed (topmost, centred, every
  // label set, `Timer1` on) and shows it.
  void Show();
  // The close box: `Timer1` off, the labels back to their design texts, the chart empty, unloaded.
  void Close();

  WindowForm& Form() { return form_; }

  // The labels' texts as designed, shown until the window first loads.
  static constexpr const char* kLabel1Design = "total mails sent since installed \u00B7 [0]";
  static constexpr const char* kLabel3Design = "total lists sent since installed \u00B7 [0]";
  static constexpr const char* kLabel4Design = "total mails you have sent now \u00B7 [0]";
  static constexpr const char* kLabel6Design = "total lists you have sent now \u00B7 [0]";

  Label Label1{kLabel1Design};    // stored mails total
  Label Label3{kLabel3Design};    // stored lists total
  Button Reset{"&reset", true};   // resets the stored totals
  Button Brag{"&brag", true};     // announces the stored totals
  Label Label4{kLabel4Design};    // mails of the run
  Label Label6{kLabel6Design};    // lists of the run
  Button Reset1{"&reset", true};  // resets the run's counters
  Button Brag1{"&brag", true};    // announces the run's counters
  // One bar per hour of the last day, the running hour last; every sixth hour marked by its time.
  BarChart Chart{"mails served per hour \u00B7 last 24 hours"};
  Timer Timer1;  // refreshes the run's pair

 private:
  // Loads the window, unless it is loaded, straight into `state`.
  void LoadAs(WindowState state);
  void ShowStoredTotals();
  void ShowRunCounters();
  void ShowServedDay();
  void ResetStoredTotals();
  void ResetRunCounters();
  // Queues the three lines, or, while the server is on, tells the operator it cannot.
  void Announce(const std::string& mailsLine, const std::string& listsLine);

  MainState& main_;
  SettingsStore& store_;
  Dialogs& dialogs_;
  const std::function<DayOfMails()> servedDay_;
  WindowForm form_{9300, 2190};
};

inline constexpr ControlRow<StatisticsWindow> kStatisticsControls[] = {
    Control<&StatisticsWindow::Label1>("Label1", 1001), Control<&StatisticsWindow::Label3>("Label3", 1002),
    Control<&StatisticsWindow::Reset>("Reset", 201),    Control<&StatisticsWindow::Brag>("Brag", 202),
    Control<&StatisticsWindow::Label4>("Label4", 1003), Control<&StatisticsWindow::Label6>("Label6", 1004),
    Control<&StatisticsWindow::Reset1>("Reset1", 203),  Control<&StatisticsWindow::Brag1>("Brag1", 204),
    Control<&StatisticsWindow::Chart>("Chart", 1005),
};

}  // namespace torvin
