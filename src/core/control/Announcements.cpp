#include "core/control/Announcements.h"

namespace torvin {

std::string ServerNotice(const std::string& what) { return "Torvin' Server \u00B7 [" + what + "]"; }

std::string ServerStatusLine(const std::string& state) { return "Torvin' Server \u00B7 Status [" + state + "]"; }

// The total is the stored text, unformatted, so an empty one shows as [].
std::string TotalMailsLine(const std::string& storedTotal) {
  return "Total Mails Sent Since Installed \u00B7 [" + storedTotal + "]";
}

std::string DownloadLinkLine(const std::string& page) {
  return "</a>< a href=\"" + page + "\">Get It Here - Best Server For AOL5.0</a>";
}

void AppendDownloadLink(MainState& state) {
  if (!state.DownloadPage.empty()) state.chatQueue.Append(DownloadLinkLine(state.DownloadPage));
}

}  // namespace torvin
