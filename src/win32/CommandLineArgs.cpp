#include "win32/CommandLineArgs.h"

#include "platform/win32/WindowsApi.h"

#include <shellapi.h>

#include "platform/win32/WideText.h"

namespace torvin::win32 {

CommandLineArgs::CommandLineArgs() {
  int count = 0;
  if (LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &count)) {
    for (int i = 0; i < count; ++i) args_.push_back(Narrow(wide[i]));
    LocalFree(wide);
  }
  for (const std::string& arg : args_) pointers_.push_back(arg.c_str());
}

}  // namespace torvin::win32
