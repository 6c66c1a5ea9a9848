#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace torvin {

// One item of a pop-up menu. The tick marks of several items are flags read across the program.
struct MenuItem {
  std::string name;
  std::string caption;
  bool checked = false;
  bool enabled = true;
  bool visible = true;
  std::vector<MenuItem*> children;
  // The submenu or pop-up the item is in; nullptr for a pop-up itself.
  MenuItem* parent = nullptr;
  std::function<void()> onClick;

  // Whether the operator can choose the item: one that a pop-up can show as a command of its own
  // (not a pop-up, a submenu or a separator), it and every submenu above it shown and enabled.
  // The native pop-up, the command sent as its choice and the scripted `menu` verb all go by it.
  bool CanChoose() const {
    if (parent == nullptr || !children.empty() || IsSeparator()) return false;
    for (const MenuItem* item = this; item->parent != nullptr; item = item->parent) {
      if (!item->visible || !item->enabled) return false;
    }
    return true;
  }
  // Runs the click handler when the item can be chosen.
  void Click() {
    if (CanChoose() && onClick) onClick();
  }
  bool IsSeparator() const { return caption == "-"; }
  // The items a pop-up of this item shows, top to bottom: its visible children, separators too.
  std::vector<MenuItem*> VisibleChildren() const {
    std::vector<MenuItem*> shown;
    for (MenuItem* child : children) {
      if (child->visible) shown.push_back(child);
    }
    return shown;
  }
};

// The never-shown window that carries the two pop-up menus: the settings menu `Text1` and the
// screen-name menu `Ignore`. The program reaches the items it wires or reads by member; scripts and
// the front-end reach any item by name.
class MenuForm {
  // Declared first: the item references below are bound while these are filled.
  std::map<std::string, std::unique_ptr<MenuItem>, std::less<>> items_;
  std::vector<MenuItem*> roots_;
  std::vector<MenuItem*> nameItems_;  // ItemName0 .. ItemName22

 public:
  MenuForm();
  MenuForm(const MenuForm&) = delete;
  MenuForm& operator=(const MenuForm&) = delete;

  // The item with that name (Text1 .. Text53, Txt46, Ignore, ScreenNames, ItemName0 ..
  // ItemName22); nullptr when there is none.
  MenuItem* Find(std::string_view name);
  // Every item, in menu order (depth first).
  std::vector<MenuItem*> All();

  // The screen-name menu's name items ItemName0 .. ItemName22.
  static constexpr int kNameItems = 23;
  // Name item k (0 .. kNameItems - 1).
  MenuItem& NameItem(int k) { return *nameItems_.at(static_cast<std::size_t>(k)); }

  // Pops `popup` up, left-aligned, with its top-left corner at (x, y): twips from the main
  // window's top-left corner. The front-end (onPopup) shows it and runs the click of the item
  // the operator chooses, if any; without a front-end nothing is shown.
  void Popup(MenuItem& popup, int x, int y) {
    if (onPopup) onPopup(popup, x, y);
  }
  std::function<void(MenuItem& popup, int x, int y)> onPopup;

  // Ticks or unticks the four request pauses: lists, mails, finds and request taking, in that order.
  void SetRequestPauses(bool ticked);

  MenuItem& Settings;               // Text1 "Settings"
  MenuItem& PausePendingLists;      // Text3
  MenuItem& PausePendingMails;      // Text4
  MenuItem& PausePendingFinds;      // Text5
  MenuItem& PauseRequestTaking;     // Text6
  MenuItem& AsciiItem;              // Text8 "Ascii []"
  MenuItem& HandleItem;             // Text9 "Handle []"
  MenuItem& AolRestartItem;         // Text10 "AOL Restart []"
  MenuItem& DeleteSentItem;         // Text11 "Delete Sent []"
  MenuItem& Fast;                   // Text47
  MenuItem& Medium;                 // Text48
  MenuItem& Slow;                   // Text49
  MenuItem& MailsPerListItem;       // Text15 "Mails Per List [250]"
  MenuItem& OnRequest;              // Text17
  MenuItem& Every10Secs;            // Text18
  MenuItem& Every20Secs;            // Text19
  MenuItem& Every30Secs;            // Text20
  MenuItem& EnableFinds;            // Text51
  MenuItem& MaxResultsItem;         // Text53 "Max Results [200]"
  MenuItem& EnableMaxBlocks;        // Text22
  MenuItem& MaxBlockItem;           // Text24 "Max Block [10]"
  MenuItem& EnableNotify;           // Text37
  MenuItem& ScrollBotNow;           // Text38
  MenuItem& ChatAndServe;           // Text30
  MenuItem& Exit;                   // Text40
  MenuItem& MailMessageItem;        // Text13 "Mail Message"
  MenuItem& DeleteOldLists;         // Text41
  MenuItem& Banning;                // Text42
  MenuItem& MessagesItem;           // Text25 "Messages"
  MenuItem& ImsOn;                  // Text27 "IM's ON"
  MenuItem& ImsOff;                 // Text28 "IM's OFF"
  MenuItem& FlashmailSorter;        // Text31
  MenuItem& KillFlashMailDupes;     // Text32
  MenuItem& SendMailingReport;      // Text33
  MenuItem& ViewMailingStatistics;  // Text34
  MenuItem& Minimize;               // Text39
  MenuItem& Ignore;                 // the screen-name pop-up
  MenuItem& ScreenNames;            // its placeholder line

 private:
  MenuItem& Make(std::string name, std::string caption, MenuItem* parent);
};

}  // namespace torvin
