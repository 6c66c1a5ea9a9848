#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace torvin {

// Records appended to a file that a power cut may cut off at any byte. Each record is framed by
// its length, a CRC-32 and its payload:
//
//   length (4 bytes, little-endian: the payload's bytes)  crc (4 bytes, little-endian, of the payload)  payload
//
// A reader takes records while they are whole and their CRC matches; the first that is not (a
// tail torn by the cut, or bytes that were never a record) ends the reading, and it and everything
// after it are left out. A record is therefore read as written or not at all.

// The frame of one record.
std::string FrameRecord(std::string_view payload);

struct ReadRecords {
  std::vector<std::string> payloads;  // the whole records, in order
  std::size_t wholeBytes = 0;         // how many bytes they take from the start
  bool tailDropped = false;           // bytes followed that were not a whole record
};

ReadRecords ReadFramedRecords(std::string_view bytes);

}  // namespace torvin
