#include "core/windows/StatisticsWindow.h"

#include <string>
#include <vector>

#include "core/control/Announcements.h"
#include "core/forms/FormOps.h"

namespace torvin {

namespace {
constexpr int kRefreshMs = 500;
constexpr const char* kBragTitleLine = "Torvin' Server \u00B7 Vyre";
constexpr const char* kBragRefused = "You Can't Brag When The Server Is On. ";

std::string Bracketed(const char* text, const std::string& value) { return text + ("[" + value + "]"); }

// Midnight, six, noon and eighteen, in 24-hour time, so that the day reads at a glance whatever
// hour it ends with.
std::string HourMark(LocalHour hour) {
  const int ofDay = HourOfDay(hour);
  if (ofDay % 6 != 0) return {};
  return (ofDay < 10 ? "0" : "") + std::to_string(ofDay);
}
}  // namespace

StatisticsWindow::StatisticsWindow(MainState& main, SettingsStore& store, Dialogs& dialogs, EventLoop& loop,
                                   std::function<DayOfMails()> servedDay)
    : Timer1(loop, kRefreshMs), main_(main), store_(store), dialogs_(dialogs), servedDay_(std::move(servedDay)) {
  Timer1.onTick = [this] {
    ShowRunCounters();
    ShowServedDay();
  };
  Label1.bounds = {150, 150, 4650, 240};
  Label3.bounds = {150, 420, 4650, 240};
  Reset.bounds = {2400, 690, 1170, 360};
  Brag.bounds = {3630, 690, 1170, 360};
  Label4.bounds = {150, 1230, 4650, 240};
  Label6.bounds = {150, 1500, 4650, 240};
  Reset1.bounds = {2400, 1770, 1170, 360};
  Brag1.bounds = {3630, 1770, 1170, 360};
  Chart.bounds = {4950, 150, 4200, 1890};
  Reset.onClick = [this] { ResetStoredTotals(); };
  Reset1.onClick = [this] { ResetRunCounters(); };
  Brag.onClick = [this] {
    Announce(TotalMailsLine(ReadSetting(store_, "Mails")),
             Bracketed("Total Lists Sent Since Installed \u00B7 ", ReadSetting(store_, "Mails2")));
  };
  Brag1.onClick = [this] {
    Announce(Bracketed("Total Mails Sent To Now \u00B7 ", main_.mailsSent.Text()),
             Bracketed("Total Lists Sent Out Now \u00B7 ", std::to_string(main_.ListsSent)));
  };
}

void StatisticsWindow::LoadAs(WindowState state) {
  if (form_.Loaded()) return;
  form_.SetState(state);
  form_.topmost = true;
  CenterForm(form_, form_.Screen());
  ShowStoredTotals();
  ShowRunCounters();
  ShowServedDay();
  Timer1.SetEnabled(true);
}

void StatisticsWindow::Show() {
  LoadAs(WindowState::Shown);
  form_.SetState(WindowState::Shown);
}

void StatisticsWindow::Close() {
  if (!form_.Loaded()) return;
  Timer1.SetEnabled(false);
  Label1.SetCaption(kLabel1Design);
  Label3.SetCaption(kLabel3Design);
  Label4.SetCaption(kLabel4Design);
  Label6.SetCaption(kLabel6Design);
  Chart.Show({}, {});
  form_.SetState(WindowState::Unloaded);
}

void StatisticsWindow::ShowStoredTotals() {
  Label1.SetCaption(Bracketed("total mails you have sent since installed \u00B7 ", ReadSetting(store_, "Mails")));
  Label3.SetCaption(Bracketed("total lists You have sent since installed \u00B7 ", ReadSetting(store_, "Mails2")));
}

void StatisticsWindow::ShowRunCounters() {
  Label4.SetCaption(Bracketed("total mails you have sent now \u00B7 ", main_.mailsSent.Text()));
  Label6.SetCaption(Bracketed("total lists you have sent now \u00B7 ", std::to_string(main_.ListsSent)));
}

void StatisticsWindow::ShowServedDay() {
  const DayOfMails day = servedDay_();
  const LocalHour first = day.last - DayOfMails::kHours + 1;
  std::vector<int> counts(day.counts.begin(), day.counts.end());
  std::vector<std::string> marks;
  for (int i = 0; i < DayOfMails::kHours; ++i) marks.push_back(HourMark(first + i));
  Chart.Show(std::move(counts), std::move(marks));
}

void StatisticsWindow::ResetStoredTotals() {
  WriteSetting(store_, "Mails", "0");
  WriteSetting(store_, "Mails2", "0");
  ShowStoredTotals();
}

void StatisticsWindow::ResetRunCounters() {
  main_.mailsSent.Set(0);
  main_.ListsSent = 0;
  ShowRunCounters();
}

void StatisticsWindow::Announce(const std::string& mailsLine, const std::string& listsLine) {
  if (main_.Serving()) {
    // The guard needs a name: a temporary would end with its own statement, before the message box
    // opens. This one lasts until the return.
    NotOnTopWhile notOnTop(main_.form);
    dialogs_.MessageBox("ERROR", kBragRefused, BoxButtons::Ok);
    return;
  }
  main_.chatQueue.Append(kBragTitleLine);
  main_.chatQueue.Append(mailsLine);
  main_.chatQueue.Append(listsLine);
}

}  // namespace torvin
