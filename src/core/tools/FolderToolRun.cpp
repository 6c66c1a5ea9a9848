#include "core/tools/FolderToolRun.h"

namespace torvin {

bool RefusedToStart(ServerContext& ctx, bool folderBusy, const FolderToolRefusals& refusals) {
  const MainState& state = ctx.state;
  const char* refusal = nullptr;
  if (refusals.refreshIsBusy ? FolderAtWork(state, folderBusy) : folderBusy) {
    refusal = kFolderToolBusy;
  } else if (refusals.serving != nullptr && state.Serving()) {
    refusal = refusals.serving;
  } else if (CatalogueMade(state)) {
    refusal = refusals.catalogueMade;
  }
  if (refusal == nullptr) return false;
  OperatorBox(ctx, "ERROR", refusal);
  return true;
}

}  // namespace torvin
