#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "core/settings/SettingsLocation.h"

namespace torvin {
namespace {

constexpr char kShared[] = "C:\\Windows\\TS.INI";
constexpr char kPerUser[] = "C:\\Users\\op\\AppData\\Roaming\\Torvin\\TS.INI";

// A path counts as writable unless it is listed in readOnly, even when no such file exists.
class FakeFiles final : public SettingsFileSystem {
 public:
  bool Exists(const std::string& path) override { return files.count(path) > 0; }
  bool CanWrite(const std::string& path) override { return !readOnly.count(path); }
  bool Copy(const std::string& from, const std::string& to) override {
    // Counted before the failure check, so copies tells attempts, not successes.
    ++copies;
    if (!copyWorks) return false;
    // at() throws when the source is missing, so a copy from a file that does not exist fails the
    // test instead of creating an empty one.
    files[to] = files.at(from);
    return true;
  }

  std::map<std::string, std::string> files;
  std::set<std::string> readOnly;
  bool copyWorks = true;
  int copies = 0;
};

TEST(SettingsLocation, TheSharedFileWhereverItCanBeWritten) {
  FakeFiles files;
  // Neither file exists yet; being writable is enough for the shared path to win.
  EXPECT_EQ(ChooseSettingsFile(kShared, kPerUser, files), kShared);
  files.files[kShared] = "[Torvin]\r\nHANDLE=vyre\r\n";
  files.files[kPerUser] = "[Torvin]\r\nHANDLE=other\r\n";
  EXPECT_EQ(ChooseSettingsFile(kShared, kPerUser, files), kShared);
  EXPECT_EQ(files.copies, 0);
}

TEST(SettingsLocation, ThePerUserFileTakesOverTheSharedValuesOnce) {
  FakeFiles files;
  files.readOnly.insert(kShared);
  files.files[kShared] = "[Torvin]\r\nHANDLE=vyre\r\n";
  EXPECT_EQ(ChooseSettingsFile(kShared, kPerUser, files), kPerUser);
  EXPECT_EQ(files.files.at(kPerUser), "[Torvin]\r\nHANDLE=vyre\r\n");

  // The per-user file now has a life of its own: later runs keep it as it is.
  files.files[kPerUser] = "[Torvin]\r\nHANDLE=changed\r\n";
  EXPECT_EQ(ChooseSettingsFile(kShared, kPerUser, files), kPerUser);
  EXPECT_EQ(files.files.at(kPerUser), "[Torvin]\r\nHANDLE=changed\r\n");
  // Still 1 after two calls: the second found a per-user file and left it alone.
  EXPECT_EQ(files.copies, 1);
}

TEST(SettingsLocation, WithoutASharedFileThePerUserFileStartsEmpty) {
  FakeFiles files;
  files.readOnly.insert(kShared);
  EXPECT_EQ(ChooseSettingsFile(kShared, kPerUser, files), kPerUser);
  EXPECT_EQ(files.copies, 0);
  EXPECT_FALSE(files.Exists(kPerUser));
}

TEST(SettingsLocation, AFailedTakeOverStillGivesThePerUserFile) {
  FakeFiles files;
  files.readOnly.insert(kShared);
  files.files[kShared] = "[Torvin]\r\n";
  files.copyWorks = false;
  EXPECT_EQ(ChooseSettingsFile(kShared, kPerUser, files), kPerUser);
  EXPECT_EQ(ChooseSettingsFile(kShared, kPerUser, files), kPerUser);
  EXPECT_EQ(files.copies, 2);  // tried again at the next start, as the file is still missing
}

TEST(SettingsLocation, NoPerUserPlaceKeepsTheSharedFile) {
  FakeFiles files;
  files.readOnly.insert(kShared);
  // An empty per-user path leaves nothing to fall back to, so the shared file is chosen although
  // it is read-only.
  EXPECT_EQ(ChooseSettingsFile(kShared, "", files), kShared);
}

}  // namespace
}  // namespace torvin
