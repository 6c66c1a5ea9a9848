#pragma once

#include <string>

#include "core/control/ServerContext.h"

namespace torvin {

// A message box with OK for the operator, the main window's topmost state dropped around it.
inline void OperatorBox(ServerContext& ctx, const std::string& title, const std::string& text) {
  ctx.state.form.topmost = false;
  ctx.dialogs.MessageBox(title, text, BoxButtons::Ok);
  ctx.state.form.topmost = true;
}

}  // namespace torvin
