// The behaviours of WindowSystem that the program relies on, tried on every implementation: the
// in-memory tree here, and user32 and kernel32 under Windows (or Wine) against real windows of
// another program. Each binary links the stage of its implementation (ContractStage.h).

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "contract/ContractStage.h"
#include "contract/Scene.h"
#include "core/util/Text.h"
#include "core/winsys/Messages.h"
#include "core/winsys/WindowOps.h"

namespace torvin::contract {
namespace {

// In Win32 terms 0 is SW_HIDE and 5 is SW_SHOW, the values ShowWindow takes.
constexpr std::uint32_t kShowHide = 0;
constexpr std::uint32_t kShowNormal = 5;
constexpr std::intptr_t kHwndTop = 0;

class WindowSystemContract : public ::testing::Test {
 protected:
  // A fatal failure here keeps the test body from running, so tests may take frame and the full
  // list of children for granted.
  void SetUp() override {
    ASSERT_TRUE(stage.Reset()) << "the scene could not be built";
    frame = ws.FindWindow(kFrameClass, kFrameCaption);
    ASSERT_NE(frame, 0u);
    // The bound of 50 ends the walk should NextSibling ever go round in a circle; the count check
    // below then fails instead of the test hanging.
    for (Hwnd child = ws.FirstChild(frame); child != 0 && children.size() < 50; child = ws.NextSibling(child)) {
      children.push_back(child);
    }
    ASSERT_EQ(children.size(), std::size(kChildClasses));
  }

  // Looks up the nth child of a class, counted from 1, by its place in the scene's table. It never
  // asks ws, so the answer stays the same after a test restacks windows. For "_AOL_Icon" and 2,
  // nth drops to 1 at index 0 and to 0 at index 1, giving children[1]; the count falls only on a
  // class match. Gives 0 when there are too few.
  Hwnd Child(std::string_view cls, int nth = 1) {
    for (std::size_t i = 0; i < std::size(kChildClasses); ++i) {
      if (kChildClasses[i] == cls && --nth == 0) return children[i];
    }
    return 0;
  }
  // Lets the other side act until `done` holds; false after 5 s.
  bool Eventually(const std::function<bool()>& done) { return stage.Eventually(done, Seconds(5)); }

  // The stage outlives each test, and ws is taken from it, so stage has to be declared first.
  ContractStage& stage = Stage();
  WindowSystem& ws = stage.ws();
  Hwnd frame = 0;
  std::vector<Hwnd> children;
};

// Every operation given window 0, or a window that is gone: 0, false or empty text, no effect.
void ExpectNothingFrom(WindowSystem& ws, Hwnd window) {
  SCOPED_TRACE("window " + std::to_string(window));
  EXPECT_EQ(ws.FirstChild(window), 0u);
  EXPECT_EQ(ws.NextSibling(window), 0u);
  EXPECT_FALSE(ws.Answers(window));
  EXPECT_EQ(ws.ClassName(window, 250), "");
  EXPECT_EQ(ws.Caption(window), "");
  // The helpers built on WindowSystem are held to the same rule as the raw calls, since they chain
  // several calls and each must cope with the empty answer of the one before.
  EXPECT_EQ(GetCaption(ws, window), "");
  EXPECT_EQ(GetText(ws, window), "");
  EXPECT_EQ(GetClass(ws, window), "");
  EXPECT_EQ(ws.SendMessage(window, msg::kGetTextLength, 0, 0), 0);
  EXPECT_EQ(ws.SendMessage(window, msg::kListGetCount, 0, 0), 0);
  EXPECT_EQ(ws.SendTextMessage(window, msg::kSetText, 0, "text"), 0);
  EXPECT_EQ(ws.SendReadTextMessage(window, msg::kGetText, 20, 20), "");
  EXPECT_EQ(ws.SendReadTextMessage(window, msg::kListGetText, 0, 20), "");
  EXPECT_FALSE(ws.PostMessage(window, msg::kLButtonDown, 0, 0));
  EXPECT_FALSE(ws.IsWindowVisible(window));
  EXPECT_EQ(ws.GetMenu(window), 0u);
  EXPECT_EQ(ws.WindowProcessId(window), 0u);
  EXPECT_EQ(FindChildByClass(ws, window, "_AOL_Icon"), 0u);
  EXPECT_EQ(FindChildByTitle(ws, window, "First"), 0u);
  EXPECT_EQ(NthChild(ws, window, "_AOL_Icon", 1), 0u);
  // These two return nothing to compare; the test is that they come back without failing.
  ws.SetWindowPos(window, kHwndTop, 0, 0, 1, 1, kSwpNoMove);
  ws.ShowWindow(window, kShowMinimized);
}

TEST_F(WindowSystemContract, WindowZeroGivesNothing) {
  ExpectNothingFrom(ws, 0);
  EXPECT_EQ(ws.GetSubMenu(0, 0), 0u);
  // A missing item id is -1, not 0, unlike the handles around it.
  EXPECT_EQ(ws.GetMenuItemID(0, 0), -1);
  EXPECT_EQ(ws.OpenProcess(0), 0u);
  EXPECT_FALSE(ws.ReadProcessMemory(0, 0x10000, 4).has_value());
  ws.CloseProcess(0);
}

TEST_F(WindowSystemContract, AWindowThatIsGoneGivesNothing) {
  const Hwnd second = ws.FindWindow(kFrameClass, kSecondCaption);
  ASSERT_NE(second, 0u);
  EXPECT_TRUE(ws.Answers(second)) << "the other program handles its messages";
  // A posted close is handled only when the other side runs, so the window is still there when
  // this returns, and the wait below is needed.
  ASSERT_TRUE(ws.PostMessage(second, msg::kClose, 0, 0));
  ASSERT_TRUE(Eventually([&] { return ws.FindWindow(kFrameClass, kSecondCaption) == 0; }));
  ExpectNothingFrom(ws, second);
  // Both top-level windows share a class, so this makes sure the close reached only the one it was
  // posted to.
  EXPECT_EQ(ws.FindWindow(kFrameClass, kFrameCaption), frame);
}

TEST_F(WindowSystemContract, TopLevelFindersMatchClassAndWholeCaptionIgnoringCase) {
  const Hwnd second = ws.FindWindow(kFrameClass, kSecondCaption);
  EXPECT_NE(second, 0u);
  EXPECT_NE(second, frame);
  EXPECT_EQ(ws.FindWindow("TORVIN CONTRACT FRAME", "CONTRACT \u00b7 FRAME"), frame);
  EXPECT_EQ(ws.FindWindow("torvin contract frame", "contract \u00b7 second"), second);
  const Hwnd any = ws.FindWindow(kFrameClass, std::nullopt);  // no title: any window of the class
  EXPECT_TRUE(any == frame || any == second);
  EXPECT_EQ(ws.FindWindow(kFrameClass, "Contract"), 0u);             // a caption is matched whole
  EXPECT_EQ(ws.FindWindow("Torvin Contract", std::nullopt), 0u);     // and so is a class
  EXPECT_EQ(ws.FindChild(0, 0, kFrameClass, kFrameCaption), frame);  // parent 0: the top level
}

TEST_F(WindowSystemContract, ChildrenComeInStackingOrder) {
  for (std::size_t i = 0; i < children.size(); ++i) {
    EXPECT_EQ(ws.ClassName(children[i], 250), kChildClasses[i]) << "child " << i;
    EXPECT_EQ(ws.FindChild(frame, i == 0 ? 0 : children[i - 1], kChildClasses[i], std::nullopt), children[i])
        << "child " << i;
  }
  const Hwnd first = Child("_AOL_Icon", 1), second = Child("_AOL_Icon", 2), hidden = Child("_AOL_Icon", 3);
  EXPECT_EQ(ws.FindChild(frame, 0, "_aol_icon", std::nullopt), first);
  EXPECT_EQ(ws.FindChild(frame, first, "_AOL_ICON", std::nullopt), second);
  EXPECT_EQ(ws.FindChild(frame, second, "_AOL_Icon", std::nullopt), hidden);  // hidden windows count
  EXPECT_EQ(ws.FindChild(frame, hidden, "_AOL_Icon", std::nullopt), 0u);
  EXPECT_EQ(ws.FindChild(frame, 0, "_AOL_Icon", "SECOND"), second);
  EXPECT_EQ(ws.FindChild(frame, 0, "_AOL_Icon", "Sec"), 0u);
  EXPECT_EQ(NthChild(ws, frame, "_AOL_Icon", 3), hidden);
  EXPECT_EQ(NthChild(ws, frame, "_AOL_Icon", 4), 0u);
  EXPECT_EQ(StepSiblings(ws, first, 7), Child("_AOL_Static"));
  EXPECT_EQ(FindChildByClass(ws, frame, "_aol_l"), Child("_AOL_Listbox"));
  EXPECT_EQ(FindChildByTitle(ws, frame, "sec"), Child("_AOL_Icon", 2));
  EXPECT_EQ(GetClass(ws, first), "_AOL_Icon" + std::string(241, '\0'));
  EXPECT_EQ(ws.ClassName(first, 5), "_AOL");  // cut to the buffer, less its terminator
}

TEST_F(WindowSystemContract, AWindowBroughtToTheTopComesFirst) {
  const Hwnd second = Child("_AOL_Icon", 2);
  // kSwpNoMove makes the two zeros for the position count for nothing; only the stacking and the 1
  // by 1 size apply.
  ws.SetWindowPos(second, kHwndTop, 0, 0, 1, 1, kSwpNoMove);
  EXPECT_EQ(ws.FirstChild(frame), second);
  EXPECT_EQ(ws.FindChild(frame, 0, "_AOL_Icon", std::nullopt), second);
  // The rest keep their order behind the raised window, so the former first child is now second.
  EXPECT_EQ(ws.NextSibling(second), Child("_AOL_Icon", 1));
}

TEST_F(WindowSystemContract, CaptionIsTheTitleAndTextIsTheControls) {
  EXPECT_EQ(ws.Caption(frame), kFrameCaption);
  EXPECT_EQ(GetCaption(ws, Child("_AOL_Icon", 2)), "Second");
  EXPECT_EQ(GetText(ws, Child("_AOL_Icon", 2)), "Second");
  EXPECT_EQ(GetText(ws, frame), kFrameCaption);

  const Hwnd room = Child("RICHCNTL");
  EXPECT_EQ(GetText(ws, room), kRoomText);
  // The length is counted in characters, not in UTF-8 bytes, hence CharCount and not size().
  EXPECT_EQ(ws.SendMessage(room, msg::kGetTextLength, 0, 0), static_cast<std::intptr_t>(CharCount(kRoomText)));
  // A control keeps its text apart from the caption the window system holds for it.
  EXPECT_EQ(ws.Caption(room), "");
}

TEST_F(WindowSystemContract, TextsCrossInBothDirectionsForAnsiAndUnicodeWindows) {
  // Windows-1252 characters beyond ASCII: the euro sign, the bullet, the middle dot, umlauts.
  const std::string text = "Typed \u00b7 text \u2022 \u20ac5 Zw\u00f6lf \u2013 done";
  for (const Hwnd edit : {Child("_AOL_Edit"), Child(kUnicodeEditClass)}) {
    SCOPED_TRACE(ws.ClassName(edit, 250));
    EXPECT_NE(ws.SendTextMessage(edit, msg::kSetText, 0, text), 0);
    EXPECT_EQ(GetText(ws, edit), text);
    EXPECT_EQ(ws.SendReadTextMessage(edit, msg::kGetText, 9, 9), CharSubstr(text, 0, 8));
    // The message allows 40 characters but the buffer holds 5; the smaller limit wins, leaving
    // "Type".
    EXPECT_EQ(ws.SendReadTextMessage(edit, msg::kGetText, 40, 5), CharSubstr(text, 0, 4));
    // Clearing a text is still a success and returns 1, so a caller cannot take the result for a
    // length.
    EXPECT_EQ(ws.SendTextMessage(edit, msg::kSetText, 0, ""), 1);
    EXPECT_EQ(GetText(ws, edit), "");
  }
}

TEST_F(WindowSystemContract, ListTextsAndItemData) {
  const Hwnd list = Child("_AOL_Tree");
  ASSERT_EQ(ws.SendMessage(list, msg::kListGetCount, 0, 0), static_cast<std::intptr_t>(std::size(kTreeItems)));
  for (std::size_t i = 0; i < std::size(kTreeItems); ++i) {
    SCOPED_TRACE("item " + std::to_string(i));
    const auto index = static_cast<std::intptr_t>(i);
    const std::intptr_t length = ws.SendMessage(list, msg::kListGetTextLen, index, 0);
    EXPECT_EQ(length, static_cast<std::intptr_t>(CharCount(kTreeItems[i].text)));
    // The length excludes the terminator, so the buffer needs one more. For the empty third item
    // that is a buffer of 1.
    EXPECT_EQ(ws.SendReadTextMessage(list, msg::kListGetText, index, static_cast<int>(length) + 1), kTreeItems[i].text);
    // The cast drops any sign extension: 0x8000000F has its top bit set and may come back as a
    // negative number.
    EXPECT_EQ(static_cast<std::uint32_t>(ws.SendMessage(list, msg::kListGetItemData, index, 0)), kTreeItems[i].data);
  }
  // A buffer shorter than the item gets its beginning; the item is never written past it.
  EXPECT_EQ(ws.SendReadTextMessage(list, msg::kListGetText, 1, 5), CharSubstr(kTreeItems[1].text, 0, 4));
  // The list has three items, so index 7 is past the end: the text comes back empty, while length
  // and item data give kListError. Callers have to check for that before using either as a size or
  // an address.
  EXPECT_EQ(ws.SendReadTextMessage(list, msg::kListGetText, 7, 40), "");
  EXPECT_EQ(ws.SendMessage(list, msg::kListGetTextLen, 7, 0), kListError);
  EXPECT_EQ(ws.SendMessage(list, msg::kListGetItemData, -1, 0), kListError);
  EXPECT_EQ(ws.SendMessage(list, msg::kSetCurSel, 1, 0), 1);
}

// What the chat room's people list gives: item data -> A; A + 24 holds B; B + 6 holds the name.
TEST_F(WindowSystemContract, ThePeopleListIsReadFromTheOtherProgramsMemory) {
  const Hwnd people = Child("_AOL_Listbox");
  const std::uint32_t processId = ws.WindowProcessId(people);
  ASSERT_NE(processId, 0u);
  EXPECT_EQ(ws.WindowProcessId(frame), processId);
  const ProcessHandle process = ws.OpenProcess(processId);
  ASSERT_NE(process, 0u);
  ASSERT_EQ(ws.SendMessage(people, msg::kListGetCount, 0, 0), static_cast<std::intptr_t>(std::size(kMembers)));
  for (std::size_t i = 0; i < std::size(kMembers); ++i) {
    SCOPED_TRACE(std::string(kMembers[i]));
    const auto item =
        static_cast<std::uint32_t>(ws.SendMessage(people, msg::kListGetItemData, static_cast<std::intptr_t>(i), 0));
    const auto pointer = ws.ReadProcessMemory(process, item + kMemberPointerOffset, 4);
    ASSERT_TRUE(pointer.has_value());
    const std::uint32_t member =
        (*pointer)[0] | ((*pointer)[1] << 8) | ((*pointer)[2] << 16) | (std::uint32_t{(*pointer)[3]} << 24);
    const auto name = ws.ReadProcessMemory(process, member + kNameOffset, kNameBytes);
    ASSERT_TRUE(name.has_value());
    const auto end = std::find(name->begin(), name->end(), std::uint8_t{0});
    EXPECT_EQ(Cp1252ToUtf8(std::string(name->begin(), end)), kMembers[i]);
  }
  EXPECT_FALSE(ws.ReadProcessMemory(process, 0x1000, 4).has_value());       // nothing lives there
  EXPECT_FALSE(ws.ReadProcessMemory(process, 0xFFFFFFFEu, 4).has_value());  // past the 32-bit space
  ws.CloseProcess(process);
  const auto item = static_cast<std::uint32_t>(ws.SendMessage(people, msg::kListGetItemData, 0, 0));
  EXPECT_FALSE(ws.ReadProcessMemory(process, item, 4).has_value());  // closed
}

TEST_F(WindowSystemContract, SentMessagesAreHandledBeforeTheSendReturnsPostedOnesLaterInOrder) {
  const Hwnd recorder = Child("_AOL_Static");
  ClickIcon(ws, recorder);
  // No waiting here: the click is sent, so both mouse messages are in the log by the time
  // ClickIcon returns.
  EXPECT_EQ(GetText(ws, recorder), "513;514;");
  EXPECT_TRUE(ws.PostMessage(recorder, msg::kKeyDown, vk::kDown, 0));
  EXPECT_TRUE(ws.PostMessage(recorder, msg::kChar, 'A', 0));
  EXPECT_TRUE(ws.PostMessage(recorder, msg::kKeyUp, vk::kDown, 0));
  PostClick(ws, recorder);
  // The posted messages arrive in posting order after the sent ones: key down 40, character 65 for
  // 'A', key up 40, then the click. The whole log is compared, so a lost, doubled or swapped
  // message fails.
  EXPECT_TRUE(Eventually([&] { return GetText(ws, recorder) == "513;514;256:40;258:65;257:40;513;514;"; }))
      << GetText(ws, recorder);
  // The recorder logs the command with its menu id as wParam, but the send returns 0; a caller
  // learns nothing from the result about whether the command was taken.
  EXPECT_EQ(ws.SendMessage(recorder, msg::kCommand, 1102, 0), 0);
  EXPECT_EQ(GetText(ws, recorder), "513;514;256:40;258:65;257:40;513;514;273:1102;");
}

TEST_F(WindowSystemContract, VisibilityFollowsShowWindow) {
  const Hwnd first = Child("_AOL_Icon", 1), hidden = Child("_AOL_Icon", 3);
  EXPECT_TRUE(ws.IsWindowVisible(frame));
  EXPECT_TRUE(ws.IsWindowVisible(first));
  EXPECT_FALSE(ws.IsWindowVisible(hidden));
  ws.ShowWindow(hidden, kShowNormal);
  // The window may belong to another program, so the change is waited for and not expected at
  // once.
  EXPECT_TRUE(Eventually([&] { return ws.IsWindowVisible(hidden); }));
  ws.ShowWindow(first, kShowHide);
  EXPECT_TRUE(Eventually([&] { return !ws.IsWindowVisible(first); }));
}

TEST_F(WindowSystemContract, TheFrameMenuGivesItsItemIds) {
  const Hmenu bar = ws.GetMenu(frame);
  ASSERT_NE(bar, 0u);
  // The skip comes after the check on the bar: even where items cannot be read, the frame must
  // report that it has a menu.
  if (!stage.ReadsMenusOfOtherPrograms()) GTEST_SKIP() << "this system reads no menu of another program";
  for (int m = 0; m < 3; ++m) {
    const Hmenu sub = ws.GetSubMenu(bar, m);
    ASSERT_NE(sub, 0u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(ws.GetMenuItemID(sub, i), kMenuIds[m][i]);
    // Items are counted from 0, so 3 is one past the end. An item there gives -1, and a submenu
    // past the end, below, gives 0.
    EXPECT_EQ(ws.GetMenuItemID(sub, 3), -1);
  }
  EXPECT_EQ(ws.GetSubMenu(bar, 3), 0u);
}

TEST_F(WindowSystemContract, ProfileFilesAndProgramFiles) {
  const std::string profile = stage.ProfileFile();
  EXPECT_EQ(ws.ProfileString("WAOL", "AppPath", profile, 255), "C:\\America Online 5.0");
  // Section and key are matched without regard to case.
  EXPECT_EQ(ws.ProfileString("waol", "APPPATH", profile, 255), "C:\\America Online 5.0");
  // The size includes the terminator, so 5 leaves four characters.
  EXPECT_EQ(ws.ProfileString("WAOL", "AppPath", profile, 5), "C:\\A");
  EXPECT_EQ(ws.ProfileString("WAOL", "Missing", profile, 255), "");
  EXPECT_EQ(ws.ProfileString("Other", "AppPath", profile, 255), "");
  // A missing file reads like a missing key: empty text, no error to tell them apart.
  EXPECT_EQ(ws.ProfileString("WAOL", "AppPath", profile + ".missing", 255), "");
  EXPECT_TRUE(ws.FileExists(stage.ExistingFile()));
  EXPECT_FALSE(ws.FileExists(stage.ExistingFile() + ".missing"));
  const std::string windows = ws.WindowsDirectory();
  EXPECT_FALSE(windows.empty());
  // No backslash at the end, so a caller adds one before a file name.
  EXPECT_NE(windows.back(), '\\');
}

TEST_F(WindowSystemContract, ThePointerStaysOnTheScreen) {
  // One coordinate is too small and the other too large, so both edges are tried in one call.
  ws.SetCursorPos(-50, 100000);
  const Point at = ws.GetCursorPos();
  EXPECT_EQ(at.x, 0);
  EXPECT_GT(at.y, 0);
  const Point screen = ws.ScreenSizeTwips();
  const int ppi = ws.PixelsPerInch();
  ASSERT_GT(ppi, 0);
  // The screen size is in twips, 1440 to the inch, and the last row is one less than the height.
  // At 96 pixels per inch a height of 11520 twips is 768 pixels, so y ends at 767.
  EXPECT_EQ(at.y, screen.y * ppi / 1440 - 1);
}

}  // namespace
}  // namespace torvin::contract
