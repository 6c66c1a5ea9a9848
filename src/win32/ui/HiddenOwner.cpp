/*
 * Registers a window class served entirely by DefWindowProcW and keeps one zero-sized pop-up
 * window of it for the object's lifetime; created without WS_VISIBLE, it starts hidden.
 */
#include "win32/ui/HiddenOwner.h"

namespace torvin::win32::ui {

namespace {
constexpr const wchar_t* kClass = L"TorvinServerOwner";
}  // namespace

HiddenOwner::HiddenOwner() {
  WNDCLASSW windowClass{};
  windowClass.lpfnWndProc = &DefWindowProcW;
  windowClass.hInstance = GetModuleHandleW(nullptr);
  windowClass.lpszClassName = kClass;
  RegisterClassW(&windowClass);  // once per program; later calls find it registered
  window_ = CreateWindowExW(0, kClass, L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, windowClass.hInstance, nullptr);
}

HiddenOwner::~HiddenOwner() {
  // Null when the creation failed.
  if (window_) DestroyWindow(window_);
}

}  // namespace torvin::win32::ui
