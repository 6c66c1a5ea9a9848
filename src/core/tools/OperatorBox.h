#pragma once

#include <string>

#include "core/control/ServerContext.h"
#include "core/forms/FormOps.h"

namespace torvin {

// A message box with OK for the operator, the main window's topmost state dropped around it.
inline void OperatorBox(ServerContext& ctx, const std::string& title, const std::string& text) {
  NotOnTopWhile notOnTop(ctx.state.form);
  ctx.dialogs.MessageBox(title, text, BoxButtons::Ok);
}

}  // namespace torvin
