#pragma once

#include <string>

#include "core/control/MainState.h"

namespace torvin {

inline constexpr const char* kProductLine = "Torvin' Server v2.5 \u00B7 Vyre";

// The server's notice about its own state: "Torvin' Server · [" what "]".
std::string ServerNotice(const std::string& what);
// "Torvin' Server · Status [" state "]".
std::string ServerStatusLine(const std::string& state);
// "Total Mails Sent Since Installed · [" total "]".
std::string TotalMailsLine(const std::string& storedTotal);
// The link to the download page, as the room's client shows it.
std::string DownloadLinkLine(const std::string& page);
// Queues the link line when the server has a download page; without one nothing is said.
void AppendDownloadLink(MainState& state);

}  // namespace torvin
