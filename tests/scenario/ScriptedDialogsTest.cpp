#include <gtest/gtest.h>

#include <vector>

#include "scenario/ScriptedDialogs.h"

namespace torvin {
namespace {

class ScriptedDialogsTest : public ::testing::Test {
 protected:
  ScriptedDialogsTest() : clock_(MakeVirtualClock()), loop_(*clock_), dialogs_(loop_) {
    dialogs_.onAnswered = [this](const DialogRecord& record) {
      records_.push_back(record);
      answeredAt_.push_back(loop_.Now());
    };
  }
  std::unique_ptr<Clock> clock_;
  EventLoop loop_;
  ScriptedDialogs dialogs_;
  std::vector<DialogRecord> records_;
  std::vector<Micros> answeredAt_;
};

TEST_F(ScriptedDialogsTest, AnswersInTheOrderQueuedAndClosesOkBoxesAtOnce) {
  dialogs_.QueueBoxAnswer(true);
  dialogs_.QueueBoxAnswer(false);
  dialogs_.QueuePromptAnswer("Max Block");
  dialogs_.QueuePromptAnswer("");
  EXPECT_EQ(dialogs_.MessageBox("ERROR", "Bad", BoxButtons::Ok), BoxAnswer::Ok);
  EXPECT_EQ(dialogs_.MessageBox("REUSE OLD LISTS", "Reuse?", BoxButtons::YesNo), BoxAnswer::Yes);
  EXPECT_EQ(dialogs_.MessageBox("Q", "Again?", BoxButtons::YesNo), BoxAnswer::No);
  EXPECT_EQ(dialogs_.Prompt("How many?", "BLOCK", "20"), "Max Block");
  EXPECT_EQ(dialogs_.Prompt("How many?", "BLOCK", "20"), "");
  ASSERT_EQ(records_.size(), 5u);
  EXPECT_EQ(records_[0].answer, "ok");
  EXPECT_EQ(records_[1].title, "REUSE OLD LISTS");
  EXPECT_EQ(records_[1].answer, "yes");
  EXPECT_EQ(records_[2].answer, "no");
  EXPECT_EQ(records_[3].kind, DialogRecord::Kind::Prompt);
  EXPECT_EQ(records_[3].text, "How many?");
  EXPECT_EQ(records_[3].answer, "Max Block");
  EXPECT_EQ(records_[4].answer, "");
}

TEST_F(ScriptedDialogsTest, WaitsForAnAnswerTheScriptStillHasToGive) {
  dialogs_.ExpectAnswers(0, 1, Seconds(30));
  loop_.PostAt(Seconds(20), [this] { dialogs_.QueueBoxAnswer(true); });
  EXPECT_EQ(dialogs_.MessageBox("REUSE OLD LISTS", "Reuse?", BoxButtons::YesNo), BoxAnswer::Yes);
  EXPECT_GE(answeredAt_.at(0), Seconds(20));
  EXPECT_LT(answeredAt_.at(0), Seconds(21));
}

TEST_F(ScriptedDialogsTest, TakesTheDefaultWhenNoAnswerIsToCome) {
  EXPECT_EQ(dialogs_.MessageBox("REUSE OLD LISTS", "Reuse?", BoxButtons::YesNo), BoxAnswer::No);
  EXPECT_EQ(dialogs_.Prompt("Ascii?", "ASCII", "x"), "");
  dialogs_.unansweredBox = BoxAnswer::Yes;
  EXPECT_EQ(dialogs_.MessageBox("REUSE OLD LISTS", "Reuse?", BoxButtons::YesNo), BoxAnswer::Yes);
  EXPECT_EQ(answeredAt_.back(), 0);
}

TEST_F(ScriptedDialogsTest, GivesUpWaitingOnceTheScriptsAnswersAreOverdue) {
  // The script's only prompt answer was consumed elsewhere: the wait is bounded by its time.
  dialogs_.ExpectAnswers(1, 0, Seconds(10));
  EXPECT_EQ(dialogs_.Prompt("Ascii?", "ASCII", "x"), "");
  EXPECT_LE(answeredAt_.at(0), Seconds(11) + Millis(20));
}

}  // namespace
}  // namespace torvin
