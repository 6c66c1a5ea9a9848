#pragma once

#include <functional>
#include <memory>

#include "core/forms/WindowForm.h"
#include "win32/ui/NativeWindow.h"

namespace torvin::win32::ui {

// One of the secondary windows (Statistics, Chat Messages, Banning, Chat Room): it exists while its
// model is loaded, is shown while the model is shown, stays on top and opens where the model
// places it (centred, by its load). Its close box runs the model's close handling.
class AuxWindow : public NativeWindow {
 public:
  void Refresh() override;

 protected:
  AuxWindow(EventLoop& loop, WindowForm& form, std::function<void()> close)
      : NativeWindow(loop), form_(form), close_(std::move(close)) {}
  // Makes the window, hidden, of the model's size and where the model places it; the subclass then
  // adds its controls.
  bool CreateAux(const wchar_t* klass, const std::string& caption, HWND owner);
  void OnClose() override;

  WindowForm& form_;

 private:
  std::function<void()> close_;
  bool shownVisible_ = false;
  int shownTopmost_ = -1;
};

// Keeps the native window of one secondary window in step with its model: made when the model
// loads, destroyed when it unloads, refreshed in between.
template <typename Window>
class AuxWindowSlot {
 public:
  using Maker = std::function<std::unique_ptr<Window>()>;
  AuxWindowSlot(WindowForm& form, Maker make) : form_(form), make_(std::move(make)) {}

  void Refresh() {
    if (form_.Loaded() && !window_) window_ = make_();
    if (!form_.Loaded() && window_) window_.reset();
    if (window_) window_->Refresh();
  }
  Window* window() { return window_.get(); }

 private:
  WindowForm& form_;
  Maker make_;
  std::unique_ptr<Window> window_;
};

}  // namespace torvin::win32::ui
