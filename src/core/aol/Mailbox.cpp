#include "aol/Automation.h"
#include "aol/FolderItems.h"
#include "util/Text.h"
#include "winsys/Messages.h"
#include "winsys/WindowOps.h"

namespace torvin {

namespace {
constexpr std::string_view kFlashmailCaption = "Incoming/Saved Mail";

std::string ItemSubject(WindowSystem& ws, Hwnd list, int index) {
  return aolwin::SubjectOfItem(aolwin::FolderItemText(ws, list, index));
}
}  // namespace

Hwnd Automation::FlashmailWindow() { return MdiChild(kFlashmailCaption); }
Hwnd Automation::FlashmailList() { return Child(FlashmailWindow(), "_AOL_Tree"); }

Automation::FolderSubjects Automation::FlashmailSubjects() {
  const Hwnd items = FlashmailList();
  return FolderSubjects(ws_, items, items == 0 ? 0 : aolwin::FolderCount(ws_, items));
}

std::string Automation::FolderSubjects::Subject(int index) const { return ItemSubject(ws_, list_, index); }

std::string Automation::FlashmailSubject(int index) {
  const Hwnd items = FlashmailList();
  if (index < 0 || index >= aolwin::FolderCount(ws_, items)) return {};
  return ItemSubject(ws_, items, index);
}

void Automation::OpenFlashmailItem(int index) {
  const Hwnd items = FlashmailList();
  if (index < 0 || index >= aolwin::FolderCount(ws_, items) || !IsOnline()) return;
  ws_.SendMessage(items, msg::kSetCurSel, index, 0);
  loop_.PumpEvents();
  loop_.PumpEvents();
  PostKey(ws_, items, vk::kEnter);
  loop_.PumpEvents();
}

std::string Automation::ReplaceText(std::string_view text, std::string_view search, std::string_view replacement) {
  std::string result(text);
  if (search.empty()) return result;
  // Folding keeps every letter's byte length, so positions in the folded copy are positions in
  // the text; the copy is spliced along with the text.
  std::string folded = ToLower(result);
  const std::string foldedSearch = ToLower(search);
  const std::string foldedReplacement = ToLower(replacement);
  std::size_t from = 0;
  for (std::size_t at; (at = folded.find(foldedSearch, from)) != std::string::npos;) {
    result.replace(at, search.size(), replacement);
    folded.replace(at, foldedSearch.size(), foldedReplacement);
    from = at + replacement.size();
  }
  return result;
}

}  // namespace torvin
