#pragma once

#include <functional>

#include "platform/win32/WindowsApi.h"

namespace torvin {

// A thread of the system's own running `body`, for tests that send from another thread: the C++
// runtime of the Windows build has no std::thread. Joined when it goes.
class SystemThread {
 public:
  explicit SystemThread(std::function<void()> body) : body_(std::move(body)) {
    thread_ = CreateThread(nullptr, 0, &SystemThread::Run, this, 0, nullptr);
  }
  ~SystemThread() { Join(); }
  SystemThread(const SystemThread&) = delete;
  SystemThread& operator=(const SystemThread&) = delete;

  void Join() {
    if (!thread_) return;
    WaitForSingleObject(thread_, INFINITE);
    CloseHandle(thread_);
    thread_ = nullptr;
  }

 private:
  static DWORD WINAPI Run(LPVOID self) {
    static_cast<SystemThread*>(self)->body_();
    return 0;
  }

  std::function<void()> body_;
  HANDLE thread_ = nullptr;
};

}  // namespace torvin
