#include "sim/Keywords.h"

#include "core/util/Text.h"
#include "sim/AolClient.h"
#include "sim/Dialogs.h"

namespace torvin::sim {

namespace {
constexpr std::string_view kRoomAddress = "aol://2719:2-2-";
constexpr std::string_view kInstantMessageAddress = "aol://9293:";
constexpr const char* kImCaption = "Send Instant Message";

// Once a first non-blank is found, a last one must exist too, so the length cannot go wrong. Text
// of blanks alone gives an empty string.
std::string Trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

bool StartsNoCase(const std::string& text, std::string_view prefix) {
  return text.size() >= prefix.size() && EqualsNoCase(std::string_view(text).substr(0, prefix.size()), prefix);
}
}  // namespace

void Keywords::Run(const std::string& typed) {
  ClientCore& core = client_.core();
  const std::string text = Trimmed(typed);
  if (text.empty() || !core.signedOn) return;
  core.log.Add({core.Now(), ClientEvent::Kind::Keyword, "", text, {}, {}});
  core.After(core.options.latencies.keyword, [this, text] {
    if (!client_.core().signedOn) return;
    if (StartsNoCase(text, kRoomAddress)) {
      client_.room().Enter(text.substr(kRoomAddress.size()));
    } else if (StartsNoCase(text, kInstantMessageAddress)) {
      OpenInstantMessage(text.substr(kInstantMessageAddress.size()));
    }
  });
}

void Keywords::OpenInstantMessage(const std::string& recipient) {
  ClientCore& core = client_.core();
  core.OpenLater(WindowKind::InstantMessage, core.options.latencies.windowOpen, [this, &core, recipient] {
    if (!core.signedOn) return;
    const Hwnd window = core.Open(core.mdi, "AOL Child", kImCaption);
    core.Control(window, "_AOL_Static", "To:");
    const Hwnd to = core.Control(window, "_AOL_Edit", recipient);
    core.Control(window, "_AOL_FontCombo", "Arial");
    core.Control(window, "_AOL_Combobox", "10");
    const Hwnd text = core.Control(window, "RICHCNTL");
    // Send has to be the ninth icon, since icons are found by their position; the others are there
    // to be counted.
    for (int k = 1; k <= 10; ++k) {
      if (k == kSendIcon) {
        core.Button(window, "_AOL_Icon", "Send", [this, window, to, text] { SendInstantMessage(window, to, text); });
      } else {
        core.Control(window, "_AOL_Icon");
      }
    }
  });
}

// Both fields are read when Send is pressed, so edits made during the latency don't change what is
// sent. Only the recipient is trimmed: a message of blanks still counts as one.
void Keywords::SendInstantMessage(Hwnd window, Hwnd to, Hwnd text) {
  ClientCore& core = client_.core();
  const std::string recipient = Trimmed(core.tree.TextOf(to));
  const std::string message = core.tree.TextOf(text);
  if (message.empty() || recipient.empty()) return;
  core.After(core.options.latencies.keyword, [this, &core, window, recipient, message] {
    if (!core.signedOn || !core.Exists(window)) return;
    // These two names are switches, not members, so they are handled before the room is searched.
    // Letter case doesn't matter.
    if (EqualsNoCase(recipient, "$IM_OFF") || EqualsNoCase(recipient, "$IM_ON")) {
      imsOff_ = EqualsNoCase(recipient, "$IM_OFF");
      ShowDialog(core, kAolCaption,
                 imsOff_ ? "You are now ignoring Instant Messages." : "You are now receiving Instant Messages.",
                 {"OK"});
      return;
    }
    // Being in the room is not enough: a name Compose holds to be undeliverable gets the same
    // answer as an absent member, and the window stays open.
    if (client_.room().HasMember(recipient) && !client_.compose().Undeliverable(recipient)) {
      core.log.Add({core.Now(), ClientEvent::Kind::InstantMessage, recipient, message, {}, {}});
      core.Close(window);
      return;
    }
    ShowDialog(core, kAolCaption, recipient + " is not currently signed on.", {"OK"});
  });
}

// Several message windows may be open under the same caption, so it closes one and looks again
// until none is found. The ignore setting is left as it was.
void Keywords::SignedOff() {
  ClientCore& core = client_.core();
  while (const Hwnd window = core.MdiChild(kImCaption)) core.Close(window);
}

}  // namespace torvin::sim
