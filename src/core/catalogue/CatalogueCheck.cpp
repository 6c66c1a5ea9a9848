#include "core/catalogue/CatalogueCheck.h"

#include "core/aol/FolderItems.h"
#include "core/catalogue/CatalogueSubjects.h"

namespace torvin {

namespace {
std::string Quoted(const std::string& text) { return "\"" + text + "\""; }
}  // namespace

int ListsFor(int mails, int perList) {
  if (mails <= 0 || perList <= 0) return 0;
  return (mails + perList - 1) / perList;
}

std::string CatalogueMismatch(WindowSystem& ws, Mailbox& mailbox, const TextList& subjects, int listTotal) {
  const Hwnd list = mailbox.FlashmailList();
  if (list == 0) return "the Incoming/Saved Mail window is not open";
  const int count = aolwin::FolderCount(ws, list);
  const int expected = listTotal + subjects.Count();
  if (count != expected) {
    return "the folder holds " + std::to_string(count) + " mails where the catalogue counts " +
           std::to_string(expected);
  }
  for (int item = 0; item < listTotal; ++item) {
    const std::string wanted = kCatalogueMarker + std::to_string(listTotal - item);
    const std::string found = mailbox.FlashmailSubject(item);
    if (found != wanted) return "item " + std::to_string(item) + " is " + Quoted(found) + ", not " + Quoted(wanted);
  }
  // With the count right and the lists in place, the first and the last mail show that the
  // served mails have not moved.
  for (const int n : {0, subjects.Count() - 1}) {
    if (n < 0) continue;
    const std::string wanted(subjects.Item(n));
    const std::string found = mailbox.FlashmailSubject(listTotal + n);
    if (found != wanted) {
      return "mail " + std::to_string(n) + " (item " + std::to_string(listTotal + n) + ") is " + Quoted(found) +
             ", not " + Quoted(wanted);
    }
  }
  return {};
}

}  // namespace torvin
