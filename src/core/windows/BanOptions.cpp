#include "core/windows/BanOptions.h"

#include <algorithm>
#include <string>

#include "core/forms/FormOps.h"
#include "core/util/Numeric.h"

namespace torvin {

void ApplyCheckState(CheckBox& box, std::string_view stored) {
  if (!IsNumeric(stored)) return;
  // A tie rounds to the even neighbour: a stored 0.5 gives 0 and clears the box, while 1.5 gives 2
  // and leaves it alone.
  const long long state = RoundHalfEven(NumericValue(stored));
  if (state == 0 || state == 1) box.SetValue(static_cast<int>(state));
}

void ApplyMistakes(ComboBox& box, std::string_view stored) {
  if (IsNumeric(stored)) box.SetText(std::string(stored));
}

BanOptions::Controls::Controls(BanOptions& owner) {
  check2.bounds = {150, 150, 4500, 300};
  check3.bounds = {150, 510, 4500, 300};
  label1.bounds = {150, 960, 3540, 510};
  combo1.bounds = {3780, 990, 870, 3000};
  combo1.onTyped = [&owner](const std::string& text) { owner.TypeMistakes(text); };
}

void BanOptions::Load() { LoadAs(WindowState::Hidden); }

void BanOptions::LoadAs(WindowState state) {
  // Reading the store again while loaded would overwrite choices not yet written by Close.
  if (form_.Loaded()) return;
  form_.SetState(state);
  CenterForm(form_, form_.Screen());
  form_.topmost = true;
  const std::string duplicate = ReadSetting(store_, "Duplicate");
  const std::string remove = ReadSetting(store_, "Remove");
  const std::string errors = ReadSetting(store_, "Errors");
  ApplyCheckState(controls_.check2, duplicate);
  ApplyCheckState(controls_.check3, remove);
  ApplyMistakes(controls_.combo1, errors);
}

void BanOptions::Show() {
  LoadAs(WindowState::Shown);
  form_.SetState(WindowState::Shown);
}

void BanOptions::Close() {
  if (!form_.Loaded()) return;
  WriteSetting(store_, "Duplicate", std::to_string(controls_.check2.Value()));
  WriteSetting(store_, "Remove", std::to_string(controls_.check3.Value()));
  WriteSetting(store_, "Errors", controls_.combo1.Text());
  // The values must be written before this line discards them. Without fresh controls, a setting
  // that is not numeric at the next load would leave the old value showing instead of the designed
  // one.
  controls_ = Controls{*this};
  form_.SetState(WindowState::Unloaded);
}

bool BanOptions::TypeMistakes(std::string_view text) {
  // Nine digits at most, so the value always fits before the range test.
  const bool digits = !text.empty() && text.size() <= 9 &&
                      std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
  if (!digits) return false;
  // The text is one to nine digits here, so stoi cannot throw. "007" passes as 7 but keeps its
  // zeros in the box; "0" and "100" are refused.
  const int value = std::stoi(std::string(text));
  if (value < 1 || value > kMostMistakes) return false;
  Combo1().SetText(std::string(text));
  return true;
}

BanOptions::Controls& BanOptions::Ensure() {
  Load();
  return controls_;
}

CheckBox& BanOptions::Check2() { return Ensure().check2; }
CheckBox& BanOptions::Check3() { return Ensure().check3; }
ComboBox& BanOptions::Combo1() { return Ensure().combo1; }
Label& BanOptions::Label1() { return Ensure().label1; }

BanRules BanOptions::Rules() {
  const Controls& controls = Ensure();
  return BanRules{controls.check2.Value() == 1, controls.check3.Value() == 1, controls.combo1.Text()};
}

}  // namespace torvin
