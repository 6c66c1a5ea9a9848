#include "core/intake/DropMailRequests.h"

#include <string>
#include <vector>

#include "core/intake/Entries.h"
#include "core/util/Text.h"

namespace torvin {

void DropMailRequestsOf(RequestQueue& mailQueue, std::string_view who, ServingRecord& record) {
  const std::vector<Request> dropped =
      mailQueue.RemoveIf([who](const Request& request) { return EqualsNoCase(request.who, who); });
  for (const Request& request : dropped) {
    const std::string mail = std::to_string(MailNumber(request.what));
    record.Withdrawn({RequestKind::Mail, request.who, mail, ServedOutcome::Dropped, {}});
  }
}

}  // namespace torvin
