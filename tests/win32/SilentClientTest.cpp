// Sends to a program that has stopped handling its messages: the server never waits past its
// bound, and is told once for each stretch of silence.

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "contract/Scene.h"
#include "core/util/Text.h"
#include "core/winsys/Messages.h"
#include "win32/UserStage.h"

namespace torvin::contract {
namespace {

using Wall = std::chrono::steady_clock;

double SecondsSince(Wall::time_point start) { return std::chrono::duration<double>(Wall::now() - start).count(); }

// The fixture's own `ws` has a one-second bound, shorter than the stage's two, while the stage's
// window system resets the scene and finds the frame. Both talk to the same program, so each test
// has to outlast the silence it began, or the next Reset would be sent to a frame that doesn't
// answer.
class SilentClientTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(stage.Reset());
    frame = stage.ws().FindWindow(kFrameClass, kFrameCaption);
    ASSERT_NE(frame, 0u);
    ws.onSendTimedOut = [this](Hwnd window, std::uint32_t message) { timedOut.push_back({window, message}); };
  }
  // The scene's program stops handling messages for `ms` from now.
  void Silence(int ms) {
    // Posted rather than sent, since a send would itself wait on the sleeping frame. The 200 ms
    // below come out of the silence: after Silence(3000) about 2.8 s are left.
    ASSERT_TRUE(ws.PostMessage(frame, UserStage::kSleepMessage, ms, 0));
    stage.loop().WaitUntil(stage.loop().Now() + Millis(200));  // it has taken the message by now
  }

  struct Report {
    Hwnd window;
    std::uint32_t msg;
  };
  UserStage& stage = TheUserStage();
  win32::Win32WindowSystem ws{Seconds(1)};
  Hwnd frame = 0;
  std::vector<Report> timedOut;
};

TEST_F(SilentClientTest, ASendGivesZeroAfterItsBoundAndTheSilenceIsReportedOnce) {
  const auto caption = static_cast<std::intptr_t>(CharCount(kFrameCaption));
  Silence(3000);
  auto start = Wall::now();
  // Zero can't be mistaken for an answer here, because the frame's caption isn't empty.
  EXPECT_EQ(ws.SendMessage(frame, msg::kGetTextLength, 0, 0), 0);
  EXPECT_GE(SecondsSince(start), 0.8);
  EXPECT_LT(SecondsSince(start), 2.0);
  ASSERT_EQ(timedOut.size(), 1u);
  EXPECT_EQ(timedOut[0].window, frame);
  EXPECT_EQ(timedOut[0].msg, msg::kGetTextLength);

  // About 0.2 s, the send's 1 s and these 2 s come to 3.2 s, past the 3 s of silence.
  stage.loop().WaitUntil(stage.loop().Now() + Seconds(2));  // the program answers again
  EXPECT_EQ(ws.SendMessage(frame, msg::kGetTextLength, 0, 0), caption);
  Silence(2000);
  EXPECT_EQ(ws.SendMessage(frame, msg::kGetTextLength, 0, 0), 0);
  EXPECT_EQ(timedOut.size(), 2u);  // a new stretch of silence
  stage.loop().WaitUntil(stage.loop().Now() + Seconds(2));
}

TEST_F(SilentClientTest, AProgramSilentForFiveSecondsIsNotWaitedFor) {
  win32::Win32WindowSystem patient{Seconds(4)};
  Silence(9000);
  // Windows takes a program for hung after five seconds without handling messages; by now it has
  // been silent for about 6.2 s. Some 2.8 s remain, less than the 4 s bound, so a send that really
  // waited would return the caption's length instead of zero.
  stage.loop().WaitUntil(stage.loop().Now() + Seconds(6));
  const auto start = Wall::now();
  EXPECT_EQ(patient.SendMessage(frame, msg::kGetTextLength, 0, 0), 0);
  EXPECT_LT(SecondsSince(start), 1.0);
  stage.loop().WaitUntil(stage.loop().Now() + Seconds(4));
  EXPECT_GT(patient.SendMessage(frame, msg::kGetTextLength, 0, 0), 0);
}

TEST_F(SilentClientTest, MovingOrHidingTheWindowsOfASilentProgramHoldsNothingUp) {
  const Hwnd icon = ws.FindChild(frame, 0, "_AOL_Icon", std::nullopt);
  Silence(9000);
  stage.loop().WaitUntil(stage.loop().Now() + Seconds(6));
  const auto start = Wall::now();
  // With the no-move and no-size flags the zeros are ignored and the call just changes the
  // stacking order.
  ws.SetWindowPos(icon, kHwndTopmost, 0, 0, 0, 0, kSwpNoMove | kSwpNoSize);
  ws.ShowWindow(icon, kShowMinimized);
  EXPECT_LT(SecondsSince(start), 1.0);
  stage.loop().WaitUntil(stage.loop().Now() + Seconds(4));
}

}  // namespace
}  // namespace torvin::contract
