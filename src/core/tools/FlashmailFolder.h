#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/control/ServerContext.h"

namespace torvin {

// The flashmail window as the mailbox tools change it: its list and delete icon, found once by
// Find() when a tool begins, and changes that are verified in the list itself. A change the
// client does not carry out within `timeouts.folderChange` is tried once more, and only when the
// list still shows the mail where it was; a change that fails twice, or a list found changed by
// someone else, makes the operation give false so that the tool stops rather than go on from
// wrong positions.
class FlashmailFolder {
 public:
  // One item as the list shows it.
  struct Item {
    std::string text;        // date, tab, sender, tab, subject
    std::uint32_t data = 0;  // the client's record of the mail
  };
  // How a mail is recognised after a move: by the record the client keeps with its item (when
  // the items carry distinct records) or by the item's whole text.
  enum class Identity { Record, Text };

  explicit FlashmailFolder(ServerContext& ctx) : ctx_(ctx) {}

  // Finds the flashmail window, its list and its delete icon; false when the window is not open.
  bool Find();
  Hwnd Window() const { return window_; }

  int Count();
  // The item's text and record.
  Item Read(int index);
  // The item's subject, read as the mailbox operations read it.
  std::string Subject(int index);
  void IdentifyBy(Identity identity) { identity_ = identity; }

  // Moves the mail at `from` (above 0) to the top, as an operator drags it: the button goes down
  // on the list, the selection goes to the row above the mail and then down onto it, the button
  // goes up at the top row. Verified: afterwards the top row holds `item`.
  bool MoveToTop(int from, const Item& item);
  // Deletes the mail at `index`: selects it, presses the delete icon and answers "&Yes" in the
  // client's confirmation box. Verified: the box came and went, and the list lost one mail.
  bool Delete(int index);

 private:
  bool Holds(int index, const Item& item);
  void PostMoveGesture(int from);
  // The "&Yes" button of the client's confirmation box; 0 while there is none.
  Hwnd ConfirmationYes();
  // Pumps events until `done` holds or the change's time is up; whether it held.
  bool Await(const std::function<bool()>& done);

  ServerContext& ctx_;
  Hwnd window_ = 0;
  Hwnd list_ = 0;
  Hwnd deleteIcon_ = 0;
  Identity identity_ = Identity::Text;
};

}  // namespace torvin
