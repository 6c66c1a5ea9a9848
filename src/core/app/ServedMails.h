#pragma once

#include <string>
#include <string_view>

#include "core/control/MailsPerHour.h"
#include "core/control/ServingRecord.h"

namespace torvin {

// Whether an ended request is a mail that went out, as the mails-sent counter counts it: a
// requested mail sent, or sent to a requester who could not receive it (dead). Catalogue lists,
// finds and requests that ended without a mail are not.
bool IsMailServed(const ServedRequest& request);

// Counts into `hours` the mails served in a log of served requests (ServedLog), given as the
// file's bytes: each line of kind mail and outcome sent or dead, in the local hour of its time.
// What does not read as such a line (the header, a line torn by a power cut) is passed over.
void CountServedMails(std::string_view logBytes, MailsPerHour& hours);

}  // namespace torvin
