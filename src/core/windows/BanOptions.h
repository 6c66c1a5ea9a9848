#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/forms/ControlTable.h"
#include "core/forms/Controls.h"
#include "core/forms/WindowForm.h"
#include "core/intake/Warnings.h"
#include "core/settings/SettingsStore.h"

namespace torvin {

// The ban options window `Ban`, captioned "Banning": the live options of the automatic warnings
// and bans. Its controls exist only while the window is loaded; reaching a control while it is
// not loads it first (centred, topmost, hidden, controls set from the settings file). Closing
// stores the options and unloads it, so the next use loads them back from the file.
class BanOptions {
 public:
  explicit BanOptions(SettingsStore& store) : store_(store), controls_(*this) {}
  BanOptions(const BanOptions&) = delete;
  BanOptions& operator=(const BanOptions&) = delete;

  bool Loaded() const { return form_.Loaded(); }
  // Loads the window if it is not loaded: centre it, make it topmost, read "Duplicate", "Remove"
  // and "Errors" in this order and apply them. It stays hidden until shown.
  void Load();
  // The menu item "Banning": loads the window if needed and shows it.
  void Show();
  // The close box: writes "Duplicate", "Remove" and "Errors" in this order, then unloads.
  // Nothing happens when it is not loaded.
  void Close();

  // The operator types into the number box. Only a whole number of mistakes from 1 to
  // kMostMistakes, digits alone, is taken; any other text leaves the box as it was and gives
  // false. (Stored values are read more widely, see ApplyMistakes.)
  static constexpr int kMostMistakes = 99;
  bool TypeMistakes(std::string_view text);

  // The window; reaching it does not load it.
  WindowForm& Form() { return form_; }
  // The controls; each loads the window first.
  CheckBox& Check2();  // "Ban for duplicate requesting"
  CheckBox& Check3();  // "Remove pending requests when banned"
  ComboBox& Combo1();  // the number of mistakes before a ban; its text is the value
  Label& Label1();

  // The three options as the warnings and bans read them (loads the window first).
  BanRules Rules();

 private:
  // As designed: where each sits, and the number box taking only what TypeMistakes takes.
  struct Controls {
    explicit Controls(BanOptions& owner);
    CheckBox check2{"Ban for duplicate requesting"};
    CheckBox check3{"Remove pending requests when banned"};
    ComboBox combo1{{"2", "3", "4", "5", "6", "7", "8", "9", "10"}, "3"};
    Label label1{"Number of mistakes made before banning for the reasons above:"};
  };

  // Loads the window, unless it is loaded, straight into `state`.
  void LoadAs(WindowState state);
  Controls& Ensure();

  SettingsStore& store_;
  WindowForm form_{4800, 1620};
  Controls controls_;
};

// A stored "Duplicate" or "Remove" value applied to its check box: a number whose nearest whole
// number is 0 clears it and 1 ticks it; anything else (empty text, words, other numbers) leaves
// the box as it is, since the window only ever stores 0 or 1.
void ApplyCheckState(CheckBox& box, std::string_view stored);
// A stored "Errors" value applied to the number box: a number becomes its text; anything else
// (empty text included) leaves the text as it is.
void ApplyMistakes(ComboBox& box, std::string_view stored);

inline constexpr ControlRow<BanOptions> kBanOptionsControls[] = {
    Control<&BanOptions::Check2>("Check2", 401),
    Control<&BanOptions::Check3>("Check3", 402),
    Control<&BanOptions::Combo1>("Combo1", 403),
    Control<&BanOptions::Label1>("Label1", 1001),
};

}  // namespace torvin
