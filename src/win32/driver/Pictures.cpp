/*
 * Copies the part of the screen a window covers, then either writes it as a 24-bit BMP file or
 * reduces it to a hash for comparing two moments. Both ways go through Capture, which reads the
 * screen and not the window, so whatever lies over the window is included. An empty result from
 * Capture means an empty rectangle or a bitmap that could not be made.
 */
#include "win32/driver/Pictures.h"

#include <filesystem>
#include <fstream>
#include <vector>

namespace torvin::win32::driver {

namespace {

// The screen's pixels inside `place`, bottom row first, each row padded to 4 bytes, as a BMP file
// holds them; nothing when the rectangle is empty.
std::vector<char> Capture(const RECT& place, BITMAPINFOHEADER& header) {
  const int width = place.right - place.left, height = place.bottom - place.top;
  if (width <= 0 || height <= 0) return {};
  const HDC screen = GetDC(nullptr);
  const HDC memory = CreateCompatibleDC(screen);
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = height;  // bottom-up, as a BMP file stores its rows
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 24;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  const HBITMAP bitmap = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  std::vector<char> pixels;
  if (bitmap != nullptr) {
    const HGDIOBJ previous = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, width, height, screen, place.left, place.top, SRCCOPY);
    // GDI may still hold the copy in its batch; the pixels are read straight from memory below, so
    // it has to be finished first.
    GdiFlush();
    SelectObject(memory, previous);
    // Rounds up to a multiple of 4: a width of 5 needs 15 bytes and takes 16.
    const std::uint32_t rowBytes = (static_cast<std::uint32_t>(width) * 3 + 3) & ~3u;
    // Copied out before DeleteObject, which frees the memory that bits points to.
    pixels.assign(static_cast<const char*>(bits),
                  static_cast<const char*>(bits) + rowBytes * static_cast<std::uint32_t>(height));
    DeleteObject(bitmap);
  }
  header = info.bmiHeader;
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
  return pixels;
}

}  // namespace

bool SaveWindowPicture(HWND window, const std::string& path) {
  RECT place{};
  if (window == nullptr || !GetWindowRect(window, &place)) return false;
  BITMAPINFOHEADER info{};
  const std::vector<char> pixels = Capture(place, info);
  if (pixels.empty()) return false;
  BITMAPFILEHEADER header{};
  header.bfType = 0x4D42;  // "BM"
  header.bfOffBits = sizeof header + sizeof info;
  header.bfSize = header.bfOffBits + static_cast<DWORD>(pixels.size());
  // Going through u8string has the path read as UTF-8, not in the system's code page.
  std::ofstream file(std::filesystem::path(std::u8string(path.begin(), path.end())),
                     std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(&header), sizeof header);
  file.write(reinterpret_cast<const char*>(&info), sizeof info);
  file.write(pixels.data(), static_cast<std::streamsize>(pixels.size()));
  return static_cast<bool>(file);
}

// Gives 0 without a window, and the bare starting value when nothing could be captured, so a
// window destroyed between two calls also shows as a change.
std::uint64_t ScreenDigest(HWND window) {
  RECT place{};
  if (window == nullptr || !GetWindowRect(window, &place)) return 0;
  BITMAPINFOHEADER info{};
  std::uint64_t digest = 1469598103934665603ull;  // FNV-1a
  for (const char byte : Capture(place, info)) digest = (digest ^ static_cast<unsigned char>(byte)) * 1099511628211ull;
  return digest;
}

}  // namespace torvin::win32::driver
