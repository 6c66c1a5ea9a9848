#include "win32/server/RunningCopy.h"

#include "win32/contract/ControlIds.h"

namespace torvin::win32 {

namespace {
constexpr const wchar_t* kMutexName = L"Local\\TorvinServer.RunningCopy";
}  // namespace

bool RunningCopy::Claim() {
  const HANDLE mutex = CreateMutexW(/*lpMutexAttributes=*/nullptr, /*bInitialOwner=*/FALSE, kMutexName);
  const bool another = GetLastError() == ERROR_ALREADY_EXISTS;
  mutex_ = UniqueHandle(mutex);
  // Without a mutex (the system refused one) nothing can tell the copies apart: this one runs.
  return !mutex_ || !another;
}

bool BringRunningCopyForward() {
  const HWND main = FindWindowW(WindowClassOf("Main"), /*lpWindowName=*/nullptr);
  if (!main || !IsWindowVisible(main)) return false;
  if (IsIconic(main)) ShowWindow(main, SW_RESTORE);
  SetForegroundWindow(main);
  return true;
}

}  // namespace torvin::win32
