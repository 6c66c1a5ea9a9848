#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "core/control/ServerContext.h"

namespace torvin {

// The value items of the settings menu: Ascii, Handle, AOL Restart, Delete Sent, Mail Message,
// Mails Per List, Max Block and Max Results. Each refuses while the server is running, asks for
// the value in a prompt pre-filled with the current one, checks the answer, stores it (a count of
// mails made whole, a half going to the even neighbour; a text exactly as typed) and shows it in
// its caption as typed. The main window is not kept on top while the item runs.
class ValueItems {
 public:
  explicit ValueItems(ServerContext& ctx);
  ValueItems(const ValueItems&) = delete;
  ValueItems& operator=(const ValueItems&) = delete;

  // Sets the click handlers of the eight items.
  void Wire();

  // An answer of text: its length in characters. An empty answer shows `empty` (or is ignored
  // when `empty` is null); a longer one than `longest` shows `tooLong`. Both boxes bear `title`.
  struct TextRule {
    std::size_t longest;
    const char* empty;
    const char* tooLong;
    const char* title;
  };
  // An answer that is a number from `lowest` to `highest`. Anything else is ignored; a number
  // outside shows `outside` in a box titled "INVALID NUMBER".
  struct NumberRule {
    double lowest;
    double highest;
    const char* outside;
  };

 private:
  struct Item {
    MenuItem* item;
    const char* refusal;
    const char* prompt;
    const char* title;
    const char* captionName;  // the caption becomes this, " [", the answer and "]"; null: kept
    const TextRule* text;     // exactly one of text and number
    const NumberRule* number;
    std::function<std::string()> current;
    std::function<void(const std::string& answer)> store;
  };

  void Choose(const Item& item);
  // Whether the answer may be stored; shows the item's error box when it may not.
  bool Accept(const Item& item, const std::string& answer);

  ServerContext& ctx_;
  std::vector<Item> items_;
};

}  // namespace torvin
