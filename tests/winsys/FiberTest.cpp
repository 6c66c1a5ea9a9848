// Fibers as the event loop uses them: bodies that suspend and go on where they stopped, several
// at once, with what they keep in locals, floating-point values and exceptions that stay on
// their own stack, and fibers dropped before their bodies end.

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/winsys/Fiber.h"

namespace torvin {
namespace {

TEST(Fiber, BodiesTakenInTurnGoOnWhereEachStoppedWithTheirLocals) {
  std::vector<std::string> order;
  std::vector<std::unique_ptr<Fiber>> fibers;
  for (int f = 0; f < 3; ++f) {
    fibers.push_back(MakeFiber([&order, &fibers, f] {
      long sum = 0;  // kept across every switch
      double scaled = 1.0;
      for (int step = 0; step < 4; ++step) {
        sum += step * (f + 1);
        scaled *= 1.5;
        order.push_back(std::to_string(f) + ":" + std::to_string(sum));
        fibers[static_cast<std::size_t>(f)]->Suspend();
      }
      order.push_back(std::to_string(f) + " ends " + std::to_string(sum) + " " +
                      std::to_string(std::lround(scaled * 100)));
    }));
  }
  for (int round = 0; round < 5; ++round) {
    for (auto& fiber : fibers) {
      EXPECT_FALSE(fiber->Done());
      fiber->Resume();
    }
  }
  for (auto& fiber : fibers) EXPECT_TRUE(fiber->Done());
  const std::vector<std::string> expected = {"0:0",  "1:0",  "2:0",          "0:1",           "1:2",
                                             "2:3",  "0:3",  "1:6",          "2:9",           "0:6",
                                             "1:12", "2:18", "0 ends 6 506", "1 ends 12 506", "2 ends 18 506"};
  EXPECT_EQ(order, expected);
}

TEST(Fiber, AnExceptionThrownAfterASwitchIsCaughtOnTheFibersOwnStack) {
  std::string caught;
  std::unique_ptr<Fiber> fiber;
  fiber = MakeFiber([&] {
    try {
      fiber->Suspend();
      throw std::runtime_error("ended in its wait");
    } catch (const std::runtime_error& error) {
      caught = error.what();
    }
  });
  fiber->Resume();
  EXPECT_EQ(caught, "");
  fiber->Resume();
  EXPECT_EQ(caught, "ended in its wait");
  EXPECT_TRUE(fiber->Done());
}

TEST(Fiber, OneDroppedBeforeItsBodyEndsLeavesTheOthersWorking) {
  int finished = 0;
  for (int i = 0; i < 20; ++i) {
    std::unique_ptr<Fiber> dropped;
    dropped = MakeFiber([&] { dropped->Suspend(); });
    dropped->Resume();
    EXPECT_FALSE(dropped->Done());
    dropped.reset();  // its stack goes back for the next fibers
    std::unique_ptr<Fiber> next = MakeFiber([&] { ++finished; });
    next->Resume();
    EXPECT_TRUE(next->Done());
  }
  EXPECT_EQ(finished, 20);
}

}  // namespace
}  // namespace torvin
