#pragma once

#include <array>
#include <vector>

#include "sim/ClientCore.h"

namespace torvin::sim {

class AolClient;

enum class PreferencePage { General, Mail, FilingCabinet };

// "Preferences" ("AOL Child"): "_AOL_Static" labels (General, Toolbar, Mail, Font, Passwords, Chat,
// Download, Graphics, Internet, Filing Cabinet, Language, Marketing) and one "_AOL_Icon" per label
// in the same order. Icons 1, 3 and 10 open the top-level "_AOL_Modal" pages "General
// Preferences", "Mail Preferences" and "Personal Filing Cabinet Preferences" (one page at a
// time), each with "_AOL_Checkbox" children and the "_AOL_Icon"s OK (first) and Cancel. BM_SETCHECK
// changes a box; OK keeps the boxes and closes the page, Cancel drops the changes.
class Preferences {
 public:
  static constexpr int kGeneralIcon = 1;
  static constexpr int kMailIcon = 3;
  static constexpr int kFilingCabinetIcon = 10;

  explicit Preferences(AolClient& client);

  void Open();
  const std::vector<bool>& Checks(PreferencePage page) const { return kept_[Index(page)]; }
  // The mail settings the client acts on.
  MailPreferences mail() const;

 private:
  static size_t Index(PreferencePage page) { return static_cast<size_t>(page); }
  void Show();
  void OpenPage(PreferencePage page);

  ClientCore& core_;
  Hwnd window_ = 0;
  bool pending_ = false;
  bool pagePending_ = false;
  Hwnd page_ = 0;
  std::array<std::vector<bool>, 3> kept_;
};

}  // namespace torvin::sim
