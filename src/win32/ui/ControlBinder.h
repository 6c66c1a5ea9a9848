#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "core/forms/ControlTable.h"
#include "core/forms/Controls.h"
#include "core/winsys/EventLoop.h"
#include "platform/win32/WindowsApi.h"
#include "win32/ui/Metrics.h"

namespace torvin::win32::ui {

// A place on a window, in pixels at 96 DPI from the top-left corner of its client area.
struct Place {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};
// A model's place in twips, as such pixels.
Place PlaceOf(const Rect& twips);

// Renders the model controls of one window as native child controls and forwards what the operator
// does to them back to the models. Rendering is by comparison: Refresh() puts into each native
// control whatever of its model changed since the last look, so the models need no knowledge of the
// front-end. Actions that run the program's handlers (clicks, double-clicks, Enter) are posted to the
// event loop and run there, as every other event of the program does; plain state (a text typed, an
// entry selected, a box ticked) goes into the model at once.
class ControlBinder {
 public:
  explicit ControlBinder(EventLoop& loop);
  ~ControlBinder();
  ControlBinder(const ControlBinder&) = delete;
  ControlBinder& operator=(const ControlBinder&) = delete;

  // The window the controls go on; call before adding any.
  void Attach(HWND parent, int dpi);

  // Adds a native control for each control of a window's table, bound to that window's models,
  // in the table's order (which is the order the keyboard's Tab follows).
  template <class Window>
  void AddTable(std::type_identity_t<std::span<const ControlRow<Window>>> rows, Window& window) {
    for (const ControlRow<Window>& row : rows) Add(row.info, row.model(window));
  }
  // Adds the native control of one model, with the control ID the table gives it, where the model
  // places it and as the model draws it. A model's mouse-down handler, when it has one, hears the
  // buttons pressed on the control: a label's inside the mouse message (a drag must start while
  // the button is held), a list's posted.
  HWND Add(const ControlInfo& info, ControlRef model);

  // Puts every change of the models into the native controls.
  void Refresh();
  // A WM_COMMAND from one of the controls; false when it is none of them.
  bool Command(int id, int code);
  // Enter pressed while `focus` has the focus: the Enter handler of its model runs (posted).
  void Enter(HWND focus);
  // The monitor's DPI changed: new font, new places.
  void Rescale(int dpi);

  // Gives the control of the model named `name` a tip, shown while the pointer rests on the control
  // and the control is disabled: what the operator does first to have it enabled.
  void HintWhileDisabled(const std::string& name, const std::string& hint);
  // The native control of the model named `name`, nullptr when none.
  HWND ControlNamed(const std::string& name) const;
  HFONT Font() const { return font_.get(); }
  EventLoop& loop() { return loop_; }

 private:
  struct Binding {
    std::string name;
    HWND hwnd = nullptr;
    int id = 0;
    Place place;
    std::function<void()> refresh;
    std::function<void(int code)> command;
    std::function<void()> enter;
    bool hinted = false;  // has a tip of tips_, under its control ID
  };
  struct MouseHook;
  enum class When { Posted, Immediately };

  Binding& Make(const char* name, const wchar_t* klass, DWORD style, int id, Place place);
  HWND AddControl(const char* name, Label& model, int id);
  HWND AddControl(const char* name, Button& model, int id);
  HWND AddControl(const char* name, TextBox& model, int id);
  HWND AddControl(const char* name, ListBox& model, int id);
  HWND AddControl(const char* name, CheckBox& model, int id);
  HWND AddControl(const char* name, ComboBox& model, int id);
  HWND AddControl(const char* name, BarChart& model, int id);
  // Where the control of `binding` is on the window, in the window's pixels at the binder's DPI.
  RECT PlaceOnWindow(const Binding& binding) const;
  // Runs `handler` when a mouse button goes down on `control`: 1 left, 2 right, 4 middle.
  void OnMouseDown(HWND control, std::function<void(int button)> handler, When when);
  void Post(std::function<void()> handler);

  EventLoop& loop_;
  HWND parent_ = nullptr;
  int dpi_ = 96;
  FontHandle font_;
  // The tips' window, made with the first tip and destroyed with the binder.
  HWND tips_ = nullptr;
  std::vector<std::unique_ptr<Binding>> bindings_;
  std::vector<std::unique_ptr<MouseHook>> hooks_;
};

// The text of a native window, as UTF-8.
std::string TextOf(HWND window);
// Sets the text of a native window from UTF-8.
void SetTextOf(HWND window, const std::string& text);

}  // namespace torvin::win32::ui
