#include "core/util/RecordFrames.h"

#include <cstdint>

#include "core/util/Crc32.h"

namespace torvin {

namespace {

constexpr std::size_t kHeaderBytes = 8;
// A record longer than this is taken for damage, not for a record: no record the program writes
// comes near it, and a length read from garbage must not make the reader skip the rest.
constexpr std::uint32_t kLongestRecord = 16u << 20;

void PutWord(std::string& out, std::uint32_t word) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((word >> (8 * i)) & 0xFFu));
}

std::uint32_t WordAt(std::string_view bytes, std::size_t at) {
  std::uint32_t word = 0;
  for (int i = 3; i >= 0; --i) word = (word << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
  return word;
}

}  // namespace

std::string FrameRecord(std::string_view payload) {
  std::string frame;
  frame.reserve(kHeaderBytes + payload.size());
  PutWord(frame, static_cast<std::uint32_t>(payload.size()));
  PutWord(frame, Crc32(payload));
  frame.append(payload);
  return frame;
}

ReadRecords ReadFramedRecords(std::string_view bytes) {
  ReadRecords read;
  std::size_t at = 0;
  while (at < bytes.size()) {
    if (bytes.size() - at < kHeaderBytes) break;
    const std::uint32_t length = WordAt(bytes, at);
    const std::uint32_t crc = WordAt(bytes, at + 4);
    if (length > kLongestRecord || bytes.size() - at - kHeaderBytes < length) break;
    const std::string_view payload = bytes.substr(at + kHeaderBytes, length);
    if (Crc32(payload) != crc) break;
    read.payloads.emplace_back(payload);
    at += kHeaderBytes + length;
  }
  read.wholeBytes = at;
  read.tailDropped = at < bytes.size();
  return read;
}

}  // namespace torvin
