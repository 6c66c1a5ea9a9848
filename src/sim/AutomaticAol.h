#pragma once

#include "sim/ClientCore.h"

namespace torvin::sim {

class AolClient;

// Automatic AOL: fetches the new mail waiting on the host and files it in "Incoming/Saved Mail".
//
// Run Automatic AOL Now opens a top-level "_AOL_Modal" with an "_AOL_Static", an "_AOL_Checkbox"
// and the "_AOL_Icon" that begins the run. The run shows the "AOL Child" "Status" with an
// "_AOL_View" whose text tells the progress; after Latencies::automaticAol (plus
// automaticAolPerMail per mail) the new mails go to the top of "Incoming/Saved Mail", the last one
// received topmost, and the text ends with a sentence holding "AOL session". A run that cannot
// finish (signed off) says so without those words.
class AutomaticAol {
 public:
  static constexpr const char* kStatusCaption = "Status";

  explicit AutomaticAol(AolClient& client);

  void OpenStart();
  void SignedOff();
  bool running() const { return running_; }

 private:
  void Begin();
  void Finish(int run);
  void ShowStatus(const std::string& text);

  ClientCore& core_;
  Hwnd start_ = 0;
  bool running_ = false;
  int run_ = 0;
};

}  // namespace torvin::sim
