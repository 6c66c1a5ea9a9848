#include "core/tools/SystemDate.h"

#include <windows.h>

#include <cstdio>

namespace torvin {

std::string SystemShortDate() {
  wchar_t wide[80] = {};
  const int wideLength = GetDateFormatW(LOCALE_USER_DEFAULT, DATE_SHORTDATE, /*lpDate=*/nullptr,
                                        /*lpFormat=*/nullptr, wide, static_cast<int>(sizeof wide / sizeof wide[0]));
  if (wideLength <= 1) return {};
  char utf8[240] = {};
  const int length = WideCharToMultiByte(CP_UTF8, 0, wide, wideLength - 1, utf8, static_cast<int>(sizeof utf8),
                                         /*lpDefaultChar=*/nullptr, /*lpUsedDefaultChar=*/nullptr);
  return std::string(utf8, static_cast<std::size_t>(length > 0 ? length : 0));
}

std::string SystemLocalDateTime() {
  SYSTEMTIME now{};
  GetLocalTime(&now);
  char text[32];
  std::snprintf(text, sizeof text, "%04u-%02u-%02uT%02u:%02u:%02u", now.wYear, now.wMonth, now.wDay, now.wHour,
                now.wMinute, now.wSecond);
  return text;
}

}  // namespace torvin
