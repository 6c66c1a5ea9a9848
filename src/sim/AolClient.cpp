/*
 * Puts the simulated client together from its parts and offers the calls that drive it. Session,
 * room and undeliverable-name calls pass straight to the part concerned, while the mail calls edit
 * the folders in core_ directly and then report the change through FolderChanged. The two date
 * functions derive local time from the event loop's clock and the start date in the options.
 */
#include "sim/AolClient.h"

#include <chrono>
#include <cmath>
#include <cstdio>

namespace torvin::sim {

AolClient::AolClient(WindowTree& tree, EventLoop& loop, Options options)
    : AolClient(std::make_unique<TreeHost>(tree), nullptr, loop, std::move(options)) {}

AolClient::AolClient(WindowHost& host, EventLoop& loop, Options options)
    : AolClient(nullptr, &host, loop, std::move(options)) {}

// The owned TreeHost is used if there is one, otherwise `host`, which must then not be null. core_
// reads the member because the parameter has been moved from, so treeHost_ must be initialised
// before core_.
AolClient::AolClient(std::unique_ptr<TreeHost> treeHost, WindowHost* host, EventLoop& loop, Options options)
    : treeHost_(std::move(treeHost)),
      core_(treeHost_ ? *treeHost_ : *host, loop, std::move(options)),
      menus_(core_),
      frame_(*this),
      session_(*this),
      keywords_(*this),
      room_(*this),
      mailWindows_(*this),
      compose_(*this),
      mailboxes_(*this),
      automaticAol_(*this),
      preferences_(*this) {}

void AolClient::Launch() { session_.Launch(); }

void AolClient::SignOn() {
  // Launching is part of signing on, so neither SignOn nor EnterRoom, which calls it, needs a
  // Launch beforehand.
  session_.Launch();
  session_.SignOn();
}

void AolClient::EnterRoom(const std::string& room) {
  SignOn();
  room_.EnterNow(room);
}

void AolClient::SignOff() { session_.SignOff("signed off"); }

void AolClient::Exit() { session_.Exit(); }

bool AolClient::AddFlashmail(Mail mail) {
  auto& folder = core_.folders.flashmail;
  // A full folder refuses the mail and stays as it was: with a capacity of 3, the fourth mail
  // returns false.
  if (static_cast<int>(folder.size()) >= core_.options.flashmailCapacity) return false;
  if (mail.date.empty()) mail.date = core_.options.mailDate;
  if (mail.to.empty()) mail.to = {core_.options.screenName};
  folder.push_back(std::move(mail));
  core_.FolderChanged(folder);
  return true;
}

bool AolClient::AddFlashmail(const std::string& from, const std::string& subject, const std::string& body) {
  Mail mail;
  mail.from = from;
  mail.subject = subject;
  mail.body = body;
  return AddFlashmail(std::move(mail));
}

void AolClient::AddFlashmails(const std::vector<std::string>& subjects) {
  auto& folder = core_.folders.flashmail;
  for (const auto& subject : subjects) {
    // Subjects past the capacity are dropped without notice: with a capacity of 3 and one mail
    // present, five subjects add the first two.
    if (static_cast<int>(folder.size()) >= core_.options.flashmailCapacity) break;
    Mail mail;
    mail.date = core_.options.mailDate;
    mail.from = "FlashSender";
    mail.to = {core_.options.screenName};
    mail.subject = subject;
    mail.body = "The mail \"" + subject + "\".";
    folder.push_back(std::move(mail));
  }
  // Reported once for the whole list, not once per mail.
  core_.FolderChanged(folder);
}

bool AolClient::FileFlashmail(Mail mail) {
  auto& folder = core_.folders.flashmail;
  if (static_cast<int>(folder.size()) >= core_.options.flashmailCapacity) return false;
  if (mail.date.empty()) mail.date = core_.options.mailDate;
  if (mail.to.empty()) mail.to = {core_.options.screenName};
  // Goes in at the top of the folder, where AddFlashmail appends at the bottom.
  folder.insert(folder.begin(), std::move(mail));
  core_.FolderChanged(folder);
  return true;
}

bool AolClient::DeleteFlashmail(std::size_t index) {
  auto& folder = core_.folders.flashmail;
  if (index >= folder.size()) return false;
  folder.erase(folder.begin() + static_cast<std::ptrdiff_t>(index));
  core_.FolderChanged(folder);
  return true;
}

void AolClient::AddMailWaiting(Mail mail) {
  if (mail.date.empty()) mail.date = core_.options.mailDate;
  // Here the sender defaults to the client's own screen name; for flashmail it is the recipient
  // that does.
  if (mail.from.empty()) mail.from = core_.options.screenName;
  core_.folders.waiting.push_back(std::move(mail));
  core_.FolderChanged(core_.folders.waiting);
}

void AolClient::AddSentMail(Mail mail) {
  if (mail.date.empty()) mail.date = core_.options.mailDate;
  if (mail.from.empty()) mail.from = core_.options.screenName;
  core_.folders.sent.insert(core_.folders.sent.begin(), std::move(mail));
  core_.FolderChanged(core_.folders.sent);
}

std::string AolClient::ShortDate() const {
  using namespace std::chrono;
  const Clock& clock = core_.loop.clock();
  const double secondsSinceStartDay = clock.StartTimeOfDay() + static_cast<double>(clock.Now()) / kMicrosPerSecond;
  // Days count from the midnight before the start: starting at 23:00 (82800 s) and running 7200 s
  // makes 90000 s, so one day has passed.
  const auto daysPassed = static_cast<int>(std::floor(secondsSinceStartDay / kSecondsPerDay));
  const Date& start = core_.options.today;
  // Adding days to sys_days carries over month and year ends, so a day after December 31 is
  // January 1 of the next year.
  const year_month_day date{sys_days{year{start.year} / start.month / start.day} + days{daysPassed}};
  return std::to_string(static_cast<unsigned>(date.month())) + "/" + std::to_string(static_cast<unsigned>(date.day())) +
         "/" + std::to_string(static_cast<int>(date.year()));
}

std::string AolClient::LocalDateTime() const {
  using namespace std::chrono;
  const Clock& clock = core_.loop.clock();
  const double secondsSinceStartDay = clock.StartTimeOfDay() + static_cast<double>(clock.Now()) / kMicrosPerSecond;
  const auto daysPassed = static_cast<int>(std::floor(secondsSinceStartDay / kSecondsPerDay));
  // What is left within the day, in whole seconds: 90000 s less one day of 86400 s is 3600,
  // printed as 01:00:00.
  const auto secondOfDay =
      static_cast<int>(std::floor(secondsSinceStartDay - static_cast<double>(daysPassed) * kSecondsPerDay));
  const Date& start = core_.options.today;
  const year_month_day date{sys_days{year{start.year} / start.month / start.day} + days{daysPassed}};
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02d", static_cast<int>(date.year()),
                static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), secondOfDay / 3600,
                secondOfDay / 60 % 60, secondOfDay % 60);
  return text;
}

void AolClient::SetUndeliverable(const std::string& name) { compose_.SetUndeliverable(name); }

void AolClient::Join(const std::string& name) { room_.Join(name); }
void AolClient::Leave(const std::string& name) { room_.Leave(name); }
void AolClient::Say(const std::string& name, const std::string& text) { room_.Say(name, text); }

}  // namespace torvin::sim
