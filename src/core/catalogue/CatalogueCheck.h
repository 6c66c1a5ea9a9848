#pragma once

#include <string>

#include "core/aol/Mailbox.h"
#include "core/forms/TextList.h"

namespace torvin {

// The most mails the client's Incoming/Saved Mail holds; mail that arrives beyond it is not filed.
inline constexpr int kFolderCapacity = 32767;

// The number of catalogue mails that `mails` subjects make at `perList` subjects a list.
int ListsFor(int mails, int perList);

// Whether the folder holds the catalogue as the serving loop will read it: `listTotal` catalogue
// mails at the top, the last list first (each new mail is filed above the ones before it), and
// below them the mails of `subjects` in their order, nothing more. Empty when it does; otherwise
// what differs, in words for the log.
std::string CatalogueMismatch(WindowSystem& ws, Mailbox& mailbox, const TextList& subjects, int listTotal);

}  // namespace torvin
