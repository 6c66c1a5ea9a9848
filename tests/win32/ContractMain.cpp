// tests_contract.exe: the WindowSystem contract on user32 and kernel32, against the real windows
// of contract-windows.exe, which it starts and ends.

#include <gtest/gtest.h>

#include "win32/UserStage.h"

namespace {

class EndTheScene final : public ::testing::Environment {
 public:
  void TearDown() override { torvin::contract::TheUserStage().End(); }
};

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::AddGlobalTestEnvironment(new EndTheScene);
  return RUN_ALL_TESTS();
}
