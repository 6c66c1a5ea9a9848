#pragma once

#include <string>
#include <string_view>

#include "core/control/Request.h"
#include "core/forms/Controls.h"

namespace torvin {

// Entries read "name - value": the chatter's screen name, " - ", and a mail number, "list", a
// search text or a count of warnings left. The request queues show their requests so, the
// warnings list holds them so, and the run journal keeps the queues' entries. Screen names hold
// no "-", so the first "-" separates the parts. Character positions count code points.

// Whether some item of the list equals `text`, letter case ignored (the whole item, not a
// prefix). False when the text or the list is empty. Costs the same whatever the list's length.
bool ListContains(const ListBox& list, std::string_view text);

// The text with every blank (character 32) removed.
std::string StripSpaces(std::string_view text);

// The name part of a mail, list or warning entry: the text before " - ", that is everything up
// to the first "-" less the one character in front of it. Empty when there is no "-".
std::string EntryName(std::string_view entry);

// The value part of a mail or warning entry: everything after the first "-", beginning with the
// blank (" 12" for "bob - 12"). Empty when there is no "-".
std::string EntryValue(std::string_view entry);

// The value part read as a number, blanks around it ignored; 0 when it is not numeric.
double EntryNumber(std::string_view entry);

// The name part of a find entry. Its "-" is searched from the second character on.
std::string FindEntryName(std::string_view entry);

// The search text of a find entry: everything after "- " (the "-" searched from the second
// character on). Empty when there is no such "-" or nothing follows it.
std::string FindEntryText(std::string_view entry);

// The request an entry of a queue of `kind` shows: the inverse of `Request::Entry` for the entries
// the queues make.
Request RequestOfEntry(RequestKind kind, std::string_view entry);

// The mail a mail request's number asks for, as the server reads it: the number (blanks around it
// and digit-grouping commas ignored) made whole, a half going to the even neighbour. "5", "05" and
// "+5" ask for mail 5, "1.5" for mail 2, "-0" for mail 0. This is the mail a forward sends and the
// mail the log of served requests names.
long long MailNumber(std::string_view number);

}  // namespace torvin
