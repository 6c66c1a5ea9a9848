#include "windows/BanOptions.h"

#include <string>

#include "intake/Numeric.h"

namespace torvin {

void ApplyCheckState(CheckBox& box, std::string_view stored) {
  if (!IsNumeric(stored)) return;
  const long long state = RoundHalfEven(NumericValue(stored));
  if (state == 0 || state == 1) box.SetValue(static_cast<int>(state));
}

void ApplyMistakes(ComboBox& box, std::string_view stored) {
  if (IsNumeric(stored)) box.SetText(std::string(stored));
}

void BanOptions::Load() {
  if (loaded_) return;
  loaded_ = true;
  controls_.form.centred = true;
  controls_.form.topmost = true;
  const std::string duplicate = ReadSetting(store_, "Duplicate");
  const std::string remove = ReadSetting(store_, "Remove");
  const std::string errors = ReadSetting(store_, "Errors");
  ApplyCheckState(controls_.check2, duplicate);
  ApplyCheckState(controls_.check3, remove);
  ApplyMistakes(controls_.combo1, errors);
}

void BanOptions::Show() { Ensure().form.visible = true; }

void BanOptions::Close() {
  if (!loaded_) return;
  WriteSetting(store_, "Duplicate", std::to_string(controls_.check2.Value()));
  WriteSetting(store_, "Remove", std::to_string(controls_.check3.Value()));
  WriteSetting(store_, "Errors", controls_.combo1.Text());
  loaded_ = false;
  controls_ = Controls{};
}

BanOptions::Controls& BanOptions::Ensure() {
  Load();
  return controls_;
}

CheckBox& BanOptions::Check2() { return Ensure().check2; }
CheckBox& BanOptions::Check3() { return Ensure().check3; }
ComboBox& BanOptions::Combo1() { return Ensure().combo1; }
Label& BanOptions::Label1() { return Ensure().label1; }
FormModel& BanOptions::Form() { return Ensure().form; }

BanRules BanOptions::Rules() {
  const Controls& controls = Ensure();
  return BanRules{controls.check2.Value() == 1, controls.check3.Value() == 1, controls.combo1.Text()};
}

}  // namespace torvin
