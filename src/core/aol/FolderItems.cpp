#include "core/aol/FolderItems.h"

#include <algorithm>

#include "core/winsys/Messages.h"

namespace torvin::aolwin {

// A list box answers -1 on error, which is raised to 0 here.
int FolderCount(WindowSystem& ws, Hwnd list) {
  return static_cast<int>(std::max<std::intptr_t>(ws.SendMessage(list, msg::kListGetCount, 0, 0), 0));
}

std::string FolderItemText(WindowSystem& ws, Hwnd list, int index) {
  const auto length = std::max<std::intptr_t>(ws.SendMessage(list, msg::kListGetTextLen, index, 0), 0);
  return ws.SendReadTextMessage(list, msg::kListGetText, index, static_cast<int>(length) + 1);
}

std::uint32_t FolderItemData(WindowSystem& ws, Hwnd list, int index) {
  return static_cast<std::uint32_t>(ws.SendMessage(list, msg::kListGetItemData, index, 0));
}

std::string SubjectOfItem(std::string_view text) {
  const std::size_t firstTab = text.find('\t');
  const std::size_t secondTab =
      firstTab == std::string_view::npos ? std::string_view::npos : text.find('\t', firstTab + 1);
  std::string subject(secondTab == std::string_view::npos ? text : text.substr(secondTab + 1));
  subject.erase(std::remove(subject.begin(), subject.end(), '\0'), subject.end());
  return subject;
}

}  // namespace torvin::aolwin
