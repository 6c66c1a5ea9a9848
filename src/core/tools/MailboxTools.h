#pragma once

#include "core/control/ServerContext.h"
#include "core/tools/DuplicateKiller.h"
#include "core/tools/FlashmailSorter.h"
#include "core/tools/MailingReport.h"
#include "core/tools/OldListCleaner.h"

namespace torvin {

// The operator's mailbox tools, one per menu item: the flashmail sorter (`Text31`), the duplicate
// killer (`Text32`), the mailing report (`Text33`) and the old list cleaner (`Text41`). The three
// that change the flashmail run one at a time.
class MailboxTools {
  bool folderBusy_ = false;  // declared first: the tools below hold it

 public:
  explicit MailboxTools(ServerContext& ctx)
      : sorter(ctx, folderBusy_),
        killer(ctx, ctx.menu.KillFlashMailDupes, folderBusy_),
        report(ctx, folderBusy_),
        cleaner(ctx, folderBusy_) {}
  MailboxTools(const MailboxTools&) = delete;
  MailboxTools& operator=(const MailboxTools&) = delete;

  FlashmailSorter sorter;
  DuplicateKiller killer;
  MailingReport report;
  OldListCleaner cleaner;
};

}  // namespace torvin
