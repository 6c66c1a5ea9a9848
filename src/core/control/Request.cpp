#include "core/control/Request.h"

namespace torvin {

const char* RequestKindName(RequestKind kind) {
  switch (kind) {
    case RequestKind::Mail:
      return "mail";
    case RequestKind::List:
      return "list";
    case RequestKind::Find:
      return "find";
  }
  return "";
}

std::vector<std::string> SubjectsOf(const std::vector<Request>& requests) {
  std::vector<std::string> subjects;
  subjects.reserve(requests.size());
  for (const Request& request : requests) subjects.push_back(request.subject);
  return subjects;
}

std::vector<std::string> EntriesOf(const std::vector<Request>& requests) {
  std::vector<std::string> entries;
  entries.reserve(requests.size());
  for (const Request& request : requests) entries.push_back(request.Entry());
  return entries;
}

}  // namespace torvin
