#pragma once

#include <string>
#include <vector>

namespace torvin {

// The three kinds of request, each with its queue: mails (shown in `List1`), lists (`List2`),
// finds (`List3`).
enum class RequestKind { Mail, List, Find };

// The kind as the operator reads it: "mail", "list" or "find".
const char* RequestKindName(RequestKind kind);

// One chatter's request as the room gave it: who asked, and what for (a mail number as typed,
// "list", or a search text). Its entry "who - what" is how the operator sees it, and requests
// are told apart by their entries, letter case ignored. A mail request also carries the subject
// the catalogue listed under its number when it was asked for: the mail it asks for, whatever
// number that mail has later. (Empty for a request restored from a journal that did not keep it.)
struct Request {
  std::string who;
  std::string what;
  std::string subject = {};

  std::string Entry() const { return who + " - " + what; }
  bool operator==(const Request& other) const = default;
};

// The entries of the requests, and the subjects they asked for, in their order.
std::vector<std::string> EntriesOf(const std::vector<Request>& requests);
std::vector<std::string> SubjectsOf(const std::vector<Request>& requests);

}  // namespace torvin
