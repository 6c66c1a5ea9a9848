#include "core/forms/MenuForm.h"

namespace torvin {

namespace {
// One line of the table. A row must come after the row of its parent, because the parent is looked
// up while the table is being read. The order of rows with the same parent is their order on the
// menu, whatever the numbers in their names: Text41 stands between Text15 and Text16.
struct Row {
  const char* name;
  const char* caption;
  const char* parent;  // nullptr: a pop-up of its own
  bool checked;
  bool enabled;
};

// The menu tree as designed: names, captions, parents and initial state.
constexpr Row kRows[] = {
    {"Text1", "Settings", nullptr, false, true},
    {"Text2", "Server Status", "Text1", false, true},
    {"Text3", "Pause Pending Lists", "Text2", false, true},
    {"Text4", "Pause Pending Mails", "Text2", false, true},
    {"Text5", "Pause Pending Finds", "Text2", false, true},
    {"Text6", "Pause Request Taking", "Text2", false, true},
    {"Text7", "Prefs", "Text1", false, true},
    {"Text8", "Ascii []", "Text7", false, true},
    {"Text9", "Handle []", "Text7", false, true},
    {"Text10", "AOL Restart []", "Text7", false, true},
    {"Text11", "Delete Sent []", "Text7", false, true},
    {"Text12", "-", "Text7", false, true},
    {"Text13", "Mail Message", "Text7", false, true},
    {"Txt46", "Speed", "Text1", false, true},
    {"Text47", "Fast", "Txt46", true, true},
    {"Text48", "Medium", "Txt46", false, true},
    {"Text49", "Slow", "Txt46", false, true},
    {"Text14", "List Options", "Text1", false, true},
    {"Text15", "Mails Per List [250]", "Text14", false, true},
    {"Text41", "Delete Old Lists", "Text14", false, true},
    {"Text16", "-", "Text14", false, true},
    {"Text17", "On Request", "Text14", false, true},
    {"Text18", "Every 10 Secs", "Text14", false, true},
    {"Text19", "Every 20 Secs", "Text14", false, true},
    {"Text20", "Every 30 Secs", "Text14", true, true},
    {"Text50", "Find Options", "Text1", false, true},
    {"Text51", "Enable Finds", "Text50", true, true},
    {"Text52", "-", "Text50", false, true},
    {"Text53", "Max Results [200]", "Text50", false, true},
    {"Text21", "Blocks Options", "Text1", false, true},
    {"Text22", "Enable Max Blocks", "Text21", true, true},
    {"Text23", "-", "Text21", false, true},
    {"Text24", "Max Block [10]", "Text21", false, true},
    {"Text36", "Advertising Options", "Text1", false, true},
    {"Text37", "Enable Notify", "Text36", true, true},
    {"Text38", "Scroll Bot Now", "Text36", false, true},
    {"Text43", "-", "Text1", false, true},
    {"Text42", "Banning", "Text1", false, true},
    {"Text25", "Messages", "Text1", false, true},
    {"Text35", "-", "Text1", false, true},
    {"Text26", "Options", "Text1", false, true},
    {"Text27", "IM's ON", "Text26", false, true},
    {"Text28", "IM's OFF", "Text26", false, true},
    {"Text29", "View Greets", "Text26", false, false},
    {"Text30", "Chat && Serve", "Text26", false, true},
    {"Text31", "Flashmail Sorter", "Text26", false, true},
    {"Text32", "Kill Flash Mail Dupes", "Text26", false, true},
    {"Text33", "Send Mailing Report", "Text26", false, true},
    {"Text34", "View Mailing Statistics", "Text26", false, true},
    {"Text39", "Minimize", "Text1", false, true},
    {"Text40", "Exit", "Text1", false, true},
    {"Ignore", "Ignore", nullptr, false, true},
    {"ScreenNames", "(ScreeNames)", "Ignore", false, false},
};
}  // namespace

// Creates an item and links it both ways, to its parent and from the parent's children. The name
// must be new: the map keeps the item it already has under a name and would drop this one, leaving
// the returned reference dangling.
MenuItem& MenuForm::Make(std::string name, std::string caption, MenuItem* parent) {
  auto item = std::make_unique<MenuItem>();
  item->name = name;
  item->caption = std::move(caption);
  // Taken before the pointer is moved into the map. The item itself stays where it is on the heap,
  // so the reference holds after the move and as the map grows.
  MenuItem& ref = *item;
  ref.parent = parent;
  items_.emplace(std::move(name), std::move(item));
  if (parent) {
    parent->children.push_back(&ref);
  } else {
    // An item without a parent is a pop-up, and this list is the only way All() reaches it.
    roots_.push_back(&ref);
  }
  return ref;
}

// Looks up an item that has to exist: the result is dereferenced unchecked, so each name passed
// here must be spelled as in the table.
static MenuItem& Build(MenuForm& form, std::string_view name) { return *form.Find(name); }

// Members are initialized in the order of their declaration, not of this list. The containers come
// first in the class and Settings is the first reference, so its lambda finds them ready and fills
// them before the other references look up their items. Moving Settings below another reference
// would make that one search an empty map.
MenuForm::MenuForm()
    : Settings([this]() -> MenuItem& {
        for (const Row& row : kRows) {
          MenuItem& item = Make(row.name, row.caption, row.parent ? Find(row.parent) : nullptr);
          item.checked = row.checked;
          item.enabled = row.enabled;
        }
        // The name items go in after the table, so they follow ScreenNames in the children of
        // Ignore. As they start hidden, a pop-up of Ignore at first shows ScreenNames alone.
        MenuItem* ignore = Find("Ignore");
        for (int k = 0; k < kNameItems; ++k) {
          std::string name = "ItemName" + std::to_string(k);
          MenuItem& item = Make(name, name, ignore);
          item.visible = false;
          // Kept in number order too, so NameItem(k) gets its item by index without building a
          // name.
          nameItems_.push_back(&item);
        }
        return *Find("Text1");
      }()),
      PausePendingLists(Build(*this, "Text3")),
      PausePendingMails(Build(*this, "Text4")),
      PausePendingFinds(Build(*this, "Text5")),
      PauseRequestTaking(Build(*this, "Text6")),
      AsciiItem(Build(*this, "Text8")),
      HandleItem(Build(*this, "Text9")),
      AolRestartItem(Build(*this, "Text10")),
      DeleteSentItem(Build(*this, "Text11")),
      Fast(Build(*this, "Text47")),
      Medium(Build(*this, "Text48")),
      Slow(Build(*this, "Text49")),
      MailsPerListItem(Build(*this, "Text15")),
      OnRequest(Build(*this, "Text17")),
      Every10Secs(Build(*this, "Text18")),
      Every20Secs(Build(*this, "Text19")),
      Every30Secs(Build(*this, "Text20")),
      EnableFinds(Build(*this, "Text51")),
      MaxResultsItem(Build(*this, "Text53")),
      EnableMaxBlocks(Build(*this, "Text22")),
      MaxBlockItem(Build(*this, "Text24")),
      EnableNotify(Build(*this, "Text37")),
      ScrollBotNow(Build(*this, "Text38")),
      ChatAndServe(Build(*this, "Text30")),
      Exit(Build(*this, "Text40")),
      MailMessageItem(Build(*this, "Text13")),
      DeleteOldLists(Build(*this, "Text41")),
      Banning(Build(*this, "Text42")),
      MessagesItem(Build(*this, "Text25")),
      ImsOn(Build(*this, "Text27")),
      ImsOff(Build(*this, "Text28")),
      FlashmailSorter(Build(*this, "Text31")),
      KillFlashMailDupes(Build(*this, "Text32")),
      SendMailingReport(Build(*this, "Text33")),
      ViewMailingStatistics(Build(*this, "Text34")),
      Minimize(Build(*this, "Text39")),
      Ignore(Build(*this, "Ignore")),
      ScreenNames(Build(*this, "ScreenNames")) {}

// The map compares with std::less<>, so a string_view is looked up without making a string of it.
// The match is exact, letter case included.
MenuItem* MenuForm::Find(std::string_view name) {
  auto it = items_.find(name);
  return it == items_.end() ? nullptr : it->second.get();
}

// Sets the tick marks alone; the click handlers of the items don't run.
void MenuForm::SetRequestPauses(bool ticked) {
  PausePendingLists.checked = ticked;
  PausePendingMails.checked = ticked;
  PausePendingFinds.checked = ticked;
  PauseRequestTaking.checked = ticked;
}

// Puts each item before its children and follows the menu order, not the alphabetical order of the
// map: Text1, Text2, Text3 to Text6, then Text7. Hidden items and separators are in the list as
// well.
std::vector<MenuItem*> MenuForm::All() {
  std::vector<MenuItem*> out;
  // A std::function, captured by reference, so that the lambda can call itself by name.
  std::function<void(MenuItem*)> walk = [&](MenuItem* item) {
    out.push_back(item);
    for (MenuItem* child : item->children) walk(child);
  };
  for (MenuItem* root : roots_) walk(root);
  return out;
}

}  // namespace torvin
