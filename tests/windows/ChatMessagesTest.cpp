/*
 * Checks how the list of chat messages survives in the settings file. MESSAGES holds the last
 * index, not the count, and MESSAGE0 onwards hold the texts. Save writes both and hides the window
 * without unloading it; a new window on the same store stands for a restarted program and reads
 * them back when its list is first reached.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/settings/ProfileFormat.h"
#include "core/windows/ChatMessages.h"
#include "support/RecordingStore.h"

namespace torvin {
namespace {

using testing::RecordingStore;

TEST(ChatMessages, SavedMessagesComeBackInOrderAfterARestart) {
  RecordingStore store;
  {
    ChatMessages messages(store);
    messages.Show();
    for (const char* text : {"Enjoy!", "Thanks \u2022", "Come back"}) messages.List1().Add(text);
    store.log.clear();
    messages.Save();
    // Three messages give a last index of 2. It is written before the texts.
    EXPECT_EQ(store.log, (std::vector<std::string>{"W MESSAGES=2", "W MESSAGE0=Enjoy!", "W MESSAGE1=Thanks \u2022",
                                                   "W MESSAGE2=Come back"}));
    EXPECT_FALSE(messages.Form().Visible());
    EXPECT_TRUE(messages.Loaded()) << "saving hides the window but keeps it loaded";
  }
  ChatMessages restarted(store);
  EXPECT_EQ(restarted.List1().Items(), (std::vector<std::string>{"Enjoy!", "Thanks \u2022", "Come back"}));
}

// Saving an empty list writes -1 and deletes no message keys, so the index alone keeps the old
// texts from coming back.
TEST(ChatMessages, AnEmptyListSavedStaysEmptyDespiteOldKeys) {
  MemorySettingsStore store("[Torvin]\r\nMESSAGES=1\r\nMESSAGE0=old\r\nMESSAGE1=older\r\n");
  {
    ChatMessages messages(store);
    ASSERT_EQ(messages.List1().Count(), 2);
    messages.List1().Clear();
    messages.Save();
  }
  EXPECT_EQ(ReadSetting(store, "Messages"), "-1");
  EXPECT_EQ(ReadSetting(store, "Message0"), "old") << "old keys stay in the file";
  ChatMessages restarted(store);
  EXPECT_TRUE(restarted.List1().Empty());
}

TEST(ChatMessages, LoadsTopmostCentredAndHidden) {
  MemorySettingsStore store;
  ChatMessages messages(store);
  EXPECT_FALSE(messages.Loaded());
  messages.Load();
  EXPECT_TRUE(messages.Loaded());
  EXPECT_TRUE(messages.Form().topmost);
  EXPECT_TRUE(messages.Form().centred);
  EXPECT_FALSE(messages.Form().Visible());
}

// A stored last index and the list it must produce from the three keys a, b and c.
struct CountCase {
  std::string stored;
  std::vector<std::string> list;
};

TEST(ChatMessages, TheStoredLastIndexDecidesHowManyAreRead) {
  const std::string keys = "MESSAGE0=a\r\nMESSAGE1=b\r\nMESSAGE2=c\r\n";
  // Indexes run from 0 while they don't exceed the stored number, with no rounding: "1.5" reads 0
  // and 1, and "-0.5" reads none. Text that isn't a number reads none as well. "4" asks for five
  // messages, and the two keys that don't exist come back as empty items.
  const std::vector<CountCase> cases = {
      {"2", {"a", "b", "c"}},
      {"0", {"a"}},
      {"-1", {}},
      {"", {}},
      {"abc", {}},
      {"1.5", {"a", "b"}},
      {"-0.5", {}},
      {"4", {"a", "b", "c", "", ""}},
  };
  for (const CountCase& c : cases) {
    MemorySettingsStore store(WriteProfileString("[Torvin]\r\n" + keys, "Torvin", "MESSAGES", c.stored));
    ChatMessages messages(store);
    EXPECT_EQ(messages.List1().Items(), c.list) << c.stored;
  }
}

// The list's capacity bounds the reading, so a damaged index can't make loading run through a
// billion keys. The items after the first are empty, yet they count.
TEST(ChatMessages, AHugeStoredIndexReadsNoMoreThanTheListHolds) {
  MemorySettingsStore store("[Torvin]\r\nMESSAGES=999999999\r\nMESSAGE0=a\r\n");
  ChatMessages messages(store);
  EXPECT_EQ(messages.List1().Count(), ListBox::kMaxItems);
  EXPECT_EQ(messages.List1().Item(0), "a");
}

}  // namespace
}  // namespace torvin
