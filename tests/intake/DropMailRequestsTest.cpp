#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/intake/DropMailRequests.h"
#include "support/RecordedServing.h"

namespace torvin {
namespace {

TEST(DropMailRequestsTest, DropsEveryRequestOfTheChatterAnyCaseAndRecordsTheMailsTheyAskedFor) {
  ListBox view;
  RequestQueue queue{view};
  for (const Request& request :
       std::vector<Request>{{"Bob", "5"}, {"amy", "7"}, {"bob", " 1.5 "}, {"bobby", "9"}, {"BOB", "05"}}) {
    queue.Add(request);
  }
  RecordedServing record;

  DropMailRequestsOf(queue, "bOb", record);

  const std::vector<std::string> kept{"amy - 7", "bobby - 9"};
  EXPECT_EQ(queue.Entries(), kept) << "the others keep their order; a longer name is another chatter";
  EXPECT_EQ(view.Items(), kept) << "the operator sees the queue as it stands";
  ASSERT_EQ(record.withdrawn.size(), 3u);
  const char* mails[] = {"5", "2", "5"};
  const char* names[] = {"Bob", "bob", "BOB"};
  for (std::size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(record.withdrawn[i].kind, RequestKind::Mail);
    EXPECT_EQ(record.withdrawn[i].requesters, names[i]);
    EXPECT_EQ(record.withdrawn[i].item, mails[i]);
    EXPECT_EQ(record.withdrawn[i].outcome, ServedOutcome::Dropped);
  }
  EXPECT_TRUE(record.ended.empty());

  DropMailRequestsOf(queue, "nobody", record);
  EXPECT_EQ(queue.Entries(), kept);
  EXPECT_EQ(record.withdrawn.size(), 3u) << "dropping no one records nothing";
}

}  // namespace
}  // namespace torvin
