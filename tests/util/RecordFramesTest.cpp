#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/util/Crc32.h"
#include "core/util/RecordFrames.h"

namespace torvin {
namespace {

TEST(Crc32, MatchesTheStandardCheckValue) { EXPECT_EQ(Crc32("123456789"), 0xCBF43926u); }

std::string Framed(const std::vector<std::string>& payloads) {
  std::string bytes;
  for (const std::string& payload : payloads) bytes += FrameRecord(payload);
  return bytes;
}

TEST(RecordFrames, WholeRecordsReadBackAsWritten) {
  const std::vector<std::string> payloads{"first", "", std::string("with\0nul", 8), std::string(70000, 'x')};
  const ReadRecords read = ReadFramedRecords(Framed(payloads));
  EXPECT_EQ(read.payloads, payloads);
  EXPECT_FALSE(read.tailDropped);
}

// A power cut may stop the last write after any byte: whatever was cut is left out, and every
// record before it is read.
TEST(RecordFrames, ATailCutAtAnyByteIsLeftOutAndNothingBeforeItIsLost) {
  const std::string whole = Framed({"alpha", "beta"});
  const std::size_t firstEnds = FrameRecord("alpha").size();
  for (std::size_t cut = 0; cut < whole.size(); ++cut) {
    const ReadRecords read = ReadFramedRecords(std::string_view(whole).substr(0, cut));
    const std::vector<std::string> expected =
        cut >= firstEnds ? std::vector<std::string>{"alpha"} : std::vector<std::string>{};
    EXPECT_EQ(read.payloads, expected) << "cut after " << cut << " bytes";
    EXPECT_EQ(read.tailDropped, cut != 0 && cut != firstEnds) << "cut after " << cut << " bytes";
    EXPECT_EQ(read.wholeBytes, cut >= firstEnds ? firstEnds : 0u);
  }
}

TEST(RecordFrames, ADamagedRecordEndsTheReadingInsteadOfBeingMisread) {
  struct Case {
    const char* what;
    std::size_t byte;  // which byte of the second record to change
    char value;
  };
  const Case cases[] = {
      {"a changed payload byte", 8 + 1, 'X'},
      {"a changed CRC", 5, '\x7f'},
      {"a length that runs past the end", 0, '\x7f'},
      {"a huge length", 3, '\x40'},
  };
  for (const Case& c : cases) {
    std::string bytes = Framed({"kept", "damaged", "after"});
    bytes[FrameRecord("kept").size() + c.byte] = c.value;
    const ReadRecords read = ReadFramedRecords(bytes);
    EXPECT_EQ(read.payloads, std::vector<std::string>{"kept"}) << c.what;
    EXPECT_TRUE(read.tailDropped) << c.what;
  }
}

}  // namespace
}  // namespace torvin
