#pragma once

namespace torvin {

// Whether a client that is gone or signed off is restarted. A restart is earned by a mail
// forwarded since the last one; a client that goes again before any mail went after a restart of
// the server's own is restarted again, up to kLimit restarts in a row with no mail between them.
// Past that the client cannot stay up: the server waits for the operator rather than restart it
// for ever.
class RestartsInARow {
 public:
  static constexpr int kLimit = 3;

  enum class Verdict {
    Restart,  // a restart is made now (and counted)
    Wait,     // no restart is earned: the server waits for the client
    GiveUp,   // the restarts in a row have just been used up; then Wait
  };

  // `mailsSinceRestart`: mails forwarded since the last restart (or since serving started).
  Verdict Next(int mailsSinceRestart) {
    if (mailsSinceRestart > 0) made_ = 0;
    if (mailsSinceRestart > 0 || (made_ > 0 && made_ < kLimit)) {
      ++made_;
      return Verdict::Restart;
    }
    if (made_ != kLimit) return Verdict::Wait;
    ++made_;  // said once
    return Verdict::GiveUp;
  }

 private:
  int made_ = 0;  // restarts since the last mail forwarded; past kLimit once given up
};

}  // namespace torvin
