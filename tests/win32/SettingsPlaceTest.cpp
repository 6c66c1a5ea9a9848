// The settings file's place on the Windows file system: a shared file that cannot be written
// hands over to the per-user file, once.

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "core/settings/ProfileFileStore.h"
#include "platform/win32/UniqueHandle.h"
#include "platform/win32/WideText.h"
#include "platform/win32/WindowsApi.h"
#include "platform/win32/WindowsFiles.h"

namespace torvin::win32 {
namespace {

class SettingsPlaceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    wchar_t temp[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, temp);
    root = Narrow(temp) + "torvin-settings-place-" + std::to_string(GetCurrentProcessId());
    CreateDirectoryW(Widen(root).c_str(), nullptr);
    CreateDirectoryW(Widen(root + "\\Windows").c_str(), nullptr);
    shared = root + "\\Windows\\TS.INI";
    perUser = root + "\\Roaming \u00b7 Op\\Torvin\\TS.INI";
  }
  void TearDown() override {
    for (const std::string& file : {shared, perUser}) DeleteFileW(Widen(file).c_str());
    RemoveDirectoryW(Widen(root + "\\Roaming \u00b7 Op\\Torvin").c_str());
    RemoveDirectoryW(Widen(root + "\\Roaming \u00b7 Op").c_str());
    RemoveDirectoryW(Widen(root + "\\Windows").c_str());
    RemoveDirectoryW(Widen(root).c_str());
  }
  void WriteShared(const std::string& key, const std::string& value) {
    ProfileFileStore(shared).Write("Torvin", key, value);
  }

  WindowsFiles files;
  std::string root, shared, perUser;
};

TEST_F(SettingsPlaceTest, AWritableSharedFileIsKept) {
  EXPECT_TRUE(files.CanWrite(shared));  // missing, in a folder that takes new files
  WriteShared("HANDLE", "vyre");
  EXPECT_TRUE(files.CanWrite(shared));
  EXPECT_EQ(ChooseSettingsFile(shared, perUser, files), shared);
  EXPECT_FALSE(files.Exists(perUser));
}

TEST_F(SettingsPlaceTest, ASharedFileThatCannotBeWrittenHandsOverToThePerUserFileOnce) {
  WriteShared("HANDLE", "vyre");
  // Held open for reading only, the file takes no writes (a read-only mark would not stop an
  // administrator, nor root under Wine).
  UniqueHandle held(
      CreateFileW(Widen(shared).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
  ASSERT_TRUE(held);
  EXPECT_FALSE(files.CanWrite(shared));
  EXPECT_EQ(ChooseSettingsFile(shared, perUser, files), perUser);
  ProfileFileStore perUserStore(perUser);
  EXPECT_EQ(perUserStore.Read("Torvin", "handle"), "vyre");

  perUserStore.Write("Torvin", "HANDLE", "changed");
  EXPECT_EQ(ChooseSettingsFile(shared, perUser, files), perUser);
  EXPECT_EQ(perUserStore.Read("Torvin", "Handle"), "changed");
  EXPECT_EQ(ProfileFileStore(shared).Read("Torvin", "Handle"), "vyre");  // the shared file is left alone
}

TEST_F(SettingsPlaceTest, ASharedFileOnNoDiskHandsOverToAnEmptyPerUserFile) {
  EXPECT_FALSE(files.CanWrite("Q:\\Windows\\TS.INI"));
  EXPECT_EQ(ChooseSettingsFile("Q:\\Windows\\TS.INI", perUser, files), perUser);
  EXPECT_FALSE(files.Exists(perUser));
}

}  // namespace
}  // namespace torvin::win32
