#pragma once

#include <cstdint>
#include <string_view>

// The windows every WindowSystem is tried against: built by the in-memory stage in its tree and,
// on Windows, by contract-windows.exe as real windows of another program. Texts are UTF-8.
//
//   frame "Torvin Contract Frame" "Contract · Frame", with a menu bar:
//     1 "_AOL_Icon" "First"
//     2 "_AOL_Icon" "Second"
//     3 "_AOL_Icon" "Hidden"          not visible
//     4 "_AOL_Edit" ""                 the client's own edit (an ANSI window on Windows)
//     5 "Torvin Unicode Edit" ""       a Unicode window
//     6 "_AOL_Listbox" ""              the people list: no texts, item data -> member records
//     7 "_AOL_Tree" ""                 a list of texts with item data
//     8 "_AOL_Static" "Recorder"       its text lists the messages it has handled
//     9 "RICHCNTL" ""                  its text is the room's lines, which its caption is not
//   second top-level "Torvin Contract Frame" "Contract · Second"
//
// Member records in the program's memory, below 4 GB: item data -> A; A + 24 holds B; B + 6 holds
// the name, 16 single-byte (Windows-1252) characters, NUL-ended when shorter.
namespace torvin::contract {

inline constexpr std::string_view kFrameClass = "Torvin Contract Frame";
inline constexpr std::string_view kFrameCaption = "Contract \u00b7 Frame";
inline constexpr std::string_view kSecondCaption = "Contract \u00b7 Second";
inline constexpr std::string_view kUnicodeEditClass = "Torvin Unicode Edit";

inline constexpr std::string_view kChildClasses[] = {"_AOL_Icon", "_AOL_Icon",           "_AOL_Icon",
                                                     "_AOL_Edit", "Torvin Unicode Edit", "_AOL_Listbox",
                                                     "_AOL_Tree", "_AOL_Static",         "RICHCNTL"};
inline constexpr std::string_view kChildCaptions[] = {"First", "Second", "Hidden", "", "", "", "", "Recorder", ""};
inline constexpr int kHiddenChild = 2;  // counted from 0

// The people list's members; the third fills all 16 bytes of its name field.
inline constexpr std::string_view kMembers[] = {"bob", "Zed Fox", "SixteenCharsName", "Caf\u00e9\u00b7Noir"};
inline constexpr std::uint32_t kMemberPointerOffset = 24;
inline constexpr std::uint32_t kNameOffset = 6;
inline constexpr std::uint32_t kNameBytes = 16;

// The text list's items and their data.
struct TextItem {
  std::string_view text;
  std::uint32_t data;
};
inline constexpr TextItem kTreeItems[] = {
    {"Mail one", 7}, {"Caf\u00e9 \u00b7 Zw\u00f6lf \u2022 \u20ac5", 0x8000000Fu}, {"", 9}};

// The room's lines, the text of the RICHCNTL.
inline constexpr std::string_view kRoomText = "bob:\tHi all\r\nZed Fox:\t/srv send 5";

// The frame's menu bar: item ids by submenu.
inline constexpr int kMenuIds[][3] = {{1000, 1001, 1002}, {1100, 1101, 1102}, {1200, 1201, 1202}};

// Messages the recorder writes down when it handles them, each as "number" or, with a wParam,
// "number:wParam", followed by ";".
inline constexpr std::uint32_t kRecordedMessages[] = {16 /*WM_CLOSE*/, 256, 257, 258, 273, 513, 514};

// Sent to the frame, it builds the scene afresh (every window new) before it returns 1.
inline constexpr std::uint32_t kResetMessage = 0x8000 + 1;  // WM_APP + 1

}  // namespace torvin::contract
