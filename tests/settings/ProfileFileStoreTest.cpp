#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "core/settings/ProfileFileStore.h"
#include "core/settings/SettingsFolder.h"
#include "core/settings/SettingsStore.h"

namespace torvin {
namespace {

namespace fs = std::filesystem;

class ProfileFileStoreTest : public ::testing::Test {
 protected:
  // The folder carries the test's name, so different tests do not meet in it. Clearing it first
  // removes what an aborted run left behind.
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ = fs::temp_directory_path() / ("torvin-settings-" + std::string(info->name()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::string PathIn(const std::string& name) const { return (dir_ / name).string(); }

  static std::string Contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }
  static void Put(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

  fs::path dir_;
};

TEST_F(ProfileFileStoreTest, AMissingFileReadsEmptyAndTheFirstWriteCreatesIt) {
  ProfileFileStore store(PathIn("TS.INI"));
  EXPECT_EQ(ReadSetting(store, "Mails"), "");
  EXPECT_FALSE(fs::exists(store.Path())) << "reading creates nothing";

  WriteSetting(store, "Max Blocks", "20");
  // The key is stored in capitals, yet the lookup in small letters below finds it.
  EXPECT_EQ(Contents(store.Path()), "[Torvin]\r\nMAX BLOCKS=20\r\n");
  EXPECT_EQ(ReadSetting(store, "max blocks"), "20");
  EXPECT_FALSE(fs::exists(store.PendingPath())) << "nothing left beside the file";
}

TEST_F(ProfileFileStoreTest, AWriteKeepsTheRestOfAHandEditedFile) {
  const std::string path = PathIn("TS.INI");
  // LF, CR LF and a lone CR are mixed on purpose: only 12 may become 17, with the spaces around =
  // kept.
  Put(path, "[torvin]\nmails = 12\n; kept\r\nascii=\x96\x95\xB4)\r");
  ProfileFileStore store(path);
  WriteSetting(store, "Mails", "17");
  EXPECT_EQ(Contents(path), "[torvin]\nmails = 17\n; kept\r\nascii=\x96\x95\xB4)\r");
  EXPECT_EQ(ReadSetting(store, "Ascii"), "\u2013\u2022\u00B4)");
}

TEST_F(ProfileFileStoreTest, AFailedWriteLeavesTheOldFileWholeAndIsSilent) {
  const std::string path = PathIn("TS.INI");
  const std::string totals = "[Torvin]\r\nMAILS=120\r\nMAILS2=7\r\n";
  Put(path, totals);
  ProfileFileStore store(path);
  // The new file cannot be made beside the old one.
  fs::create_directory(store.PendingPath());
  WriteSetting(store, "Mails", "125");
  EXPECT_EQ(Contents(path), totals);
  // Reading 120 rather than 125 shows that a failed write is not answered from memory either.
  EXPECT_EQ(ReadSetting(store, "Mails"), "120");
}

TEST_F(ProfileFileStoreTest, AMissingFolderMakesWritesFailSilently) {
  ProfileFileStore store(PathIn("missing/TS.INI"));
  WriteSetting(store, "Mails", "5");
  EXPECT_FALSE(fs::exists(dir_ / "missing"));
  EXPECT_EQ(ReadSetting(store, "Mails"), "");
}

TEST_F(ProfileFileStoreTest, APathThatIsNoFileIsNeitherReadNorReplaced) {
  const std::string path = PathIn("TS.INI");
  fs::create_directory(path);
  ProfileFileStore store(path);
  EXPECT_EQ(ReadSetting(store, "Mails"), "");
  WriteSetting(store, "Mails", "5");
  EXPECT_TRUE(fs::is_directory(path));
  EXPECT_FALSE(fs::exists(store.PendingPath()));
}

TEST_F(ProfileFileStoreTest, PathsAreUtf8) {
  ProfileFileStore store(PathIn("T\u00E9st \u2022.ini"));
  WriteSetting(store, "Handle", "Bot");
  EXPECT_EQ(ReadSetting(store, "handle"), "Bot");
  // Checks the name on disk, since a name garbled alike by write and read would still pass the
  // line above.
  EXPECT_TRUE(fs::exists(dir_ / fs::path(u8"T\u00E9st \u2022.ini")));
}

TEST_F(ProfileFileStoreTest, MakeSettingsFolderMakesTheMissingFolders) {
  // The argument is the path of the file, and both folders above it are missing.
  const std::string path = PathIn("config/torvin/TS.INI");
  ASSERT_TRUE(MakeSettingsFolder(path));
  ProfileFileStore store(path);
  WriteSetting(store, "Mails", "1");
  EXPECT_EQ(ReadSetting(store, "Mails"), "1");
  EXPECT_TRUE(MakeSettingsFolder(path)) << "an existing folder is fine";
}

}  // namespace
}  // namespace torvin
