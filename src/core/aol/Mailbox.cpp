#include "core/aol/Mailbox.h"

#include "core/aol/FolderItems.h"
#include "core/aol/WindowMap.h"
#include "core/util/Text.h"
#include "core/winsys/Messages.h"
#include "core/winsys/WindowOps.h"

namespace torvin {

namespace {
constexpr std::string_view kFlashmailCaption = "Incoming/Saved Mail";

std::string ItemSubject(WindowSystem& ws, Hwnd list, int index) {
  return aolwin::SubjectOfItem(aolwin::FolderItemText(ws, list, index));
}
}  // namespace

Hwnd Mailbox::FlashmailWindow() { return windows_.MdiChild(kFlashmailCaption); }
Hwnd Mailbox::FlashmailList() { return aolwin::Child(ctx_.ws(), FlashmailWindow(), "_AOL_Tree"); }

Mailbox::FolderSubjects Mailbox::FlashmailSubjects() {
  const Hwnd items = FlashmailList();
  return FolderSubjects(ctx_.ws(), items, items == 0 ? 0 : aolwin::FolderCount(ctx_.ws(), items));
}

std::string Mailbox::FolderSubjects::Subject(int index) const { return ItemSubject(ws_, list_, index); }

std::string Mailbox::FlashmailSubject(int index) {
  const Hwnd items = FlashmailList();
  if (index < 0 || index >= aolwin::FolderCount(ctx_.ws(), items)) return {};
  return ItemSubject(ctx_.ws(), items, index);
}

void Mailbox::OpenFlashmailItem(int index) {
  WindowSystem& ws = ctx_.ws();
  EventLoop& loop = ctx_.loop();
  const Hwnd items = FlashmailList();
  if (index < 0 || index >= aolwin::FolderCount(ws, items) || !windows_.IsOnline()) return;
  // Enter acts on the selected item, so the selection has to be in place before the key is posted.
  ws.SendMessage(items, msg::kSetCurSel, index, 0);
  loop.PumpEvents();
  loop.PumpEvents();
  PostKey(ws, items, vk::kEnter);
  loop.PumpEvents();
}

std::string Mailbox::ReplaceText(std::string_view text, std::string_view search, std::string_view replacement) {
  std::string result(text);
  // An empty search matches at every position, so the loop below would never end.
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
    // Going on behind the inserted text keeps it from matching again: "x" replaced by "xx" in
    // "aXbx" hits at 1, goes on from 3, hits at 4 and gives "axxbxx".
    from = at + replacement.size();
  }
  return result;
}

}  // namespace torvin
