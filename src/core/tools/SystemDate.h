#pragma once

#include <string>

namespace torvin {

// Today's date in the system's short date form, as the mailing report states it: on Windows the
// user's locale's short date (for example 8/9/2000). The Windows platform provides it; a program
// hands it to MailingReport::shortDate.
std::string SystemShortDate();

// The local date and time now in ISO 8601, "2000-08-09T14:03:07", as the log of served requests
// states it. The Windows platform provides it.
std::string SystemLocalDateTime();

}  // namespace torvin
