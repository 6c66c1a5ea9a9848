#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/control/RequestQueue.h"

namespace torvin {
namespace {

using Entries = std::vector<std::string>;

// A queue and the list box that shows it, filled with mail requests "who - what".
struct QueueFixture {
  // Runs after both members are built, so the additions already go through the queue to the view.
  explicit QueueFixture(const std::vector<Request>& requests) {
    for (const Request& request : requests) queue.Add(request);
  }
  // Must stay declared ahead of the queue: members are initialised in declaration order, and the
  // queue is constructed with this list box.
  ListBox view;
  RequestQueue queue{view};
};

// Compares the content and leaves the requester out, so the rule about a requester's own repeats
// has to come from the queue itself.
bool SameMail(const Request& first, const Request& other) { return first.what == other.what; }

// Keeps order and repeats, so a result such as bob, cat, bob can be told from bob, cat.
std::vector<std::string> WhoOf(const std::vector<Request>& requests) {
  std::vector<std::string> who;
  for (const Request& request : requests) who.push_back(request.who);
  return who;
}

TEST(RequestQueueTest, EachOperationLeavesTheQueueAndItsViewAlike) {
  // In the merging rows it matters who has been taken already. For bob 5, bob 5, cat 5 the second
  // bob is passed over, because bob is still the sole requester, and it stays queued. For bob 5,
  // cat 5, bob 5 the last one joins, because cat came in before it.
  const struct {
    const char* what;
    std::vector<Request> before;
    // Operations without a result return an empty vector so that they fit the same table.
    std::function<std::vector<Request>(RequestQueue&)> operation;
    std::vector<std::string> takenWho;  // the requesters the operation took, in order
    Entries after;
  } cases[] = {
      {"a repeated request joins the first, one that is not stays",
       {{"bob", "5"}, {"amy", "7"}, {"cat", "5"}},
       [](RequestQueue& q) { return q.TakeFirstMerged(SameMail); },
       {"bob", "cat"},
       {"amy - 7"}},
      {"the first requester's own repeat is not merged into a forward to them alone",
       {{"bob", "5"}, {"bob", "5"}, {"cat", "5"}},
       [](RequestQueue& q) { return q.TakeFirstMerged(SameMail); },
       {"bob", "cat"},
       {"bob - 5"}},
      {"once two requesters share it, a repeat of the first one joins",
       {{"bob", "5"}, {"cat", "5"}, {"bob", "5"}},
       [](RequestQueue& q) { return q.TakeFirstMerged(SameMail); },
       {"bob", "cat", "bob"},
       {}},
      {"requeued requests go back at the front, in their order",
       {{"amy", "7"}},
       [](RequestQueue& q) {
         q.Requeue({{"bob", "5"}, {"cat", "5"}});
         return std::vector<Request>{};
       },
       {},
       {"bob - 5", "cat - 5", "amy - 7"}},
      {"a requeued request that came in again meanwhile is not there twice",
       {{"amy", "7"}, {"BOB", "5"}},
       [](RequestQueue& q) {
         // "BOB - 5" is already waiting and equals "bob - 5" apart from case, so the requeued copy
         // is dropped and the waiting one keeps its place and spelling. "cat - 5" alone goes to
         // the front.
         q.Requeue({{"bob", "5"}, {"cat", "5"}});
         return std::vector<Request>{};
       },
       {},
       {"cat - 5", "amy - 7", "BOB - 5"}},
      {"removal by requester keeps the others in order",
       {{"bob", "1"}, {"al", "2"}, {"bob", "3"}, {"bobby", "4"}},
       [](RequestQueue& q) { return q.RemoveIf([](const Request& r) { return r.who == "bob"; }); },
       {"bob", "bob"},
       {"al - 2", "bobby - 4"}},
      {"removal of one request",
       {{"bob", "1"}, {"al", "2"}},
       [](RequestQueue& q) {
         q.Remove(0);
         return std::vector<Request>{};
       },
       {},
       {"al - 2"}},
      {"taking all empties the queue",
       {{"bob", "list"}, {"amy", "list"}},
       [](RequestQueue& q) { return q.TakeAll(); },
       {"bob", "amy"},
       {}},
  };
  for (const auto& c : cases) {
    QueueFixture f(c.before);
    // The operation runs inside this check, so the comparisons below see the state it left.
    EXPECT_EQ(WhoOf(c.operation(f.queue)), c.takenWho) << c.what;
    EXPECT_EQ(f.queue.Entries(), c.after) << c.what;
    EXPECT_EQ(f.view.Items(), c.after) << c.what << ": the view shows the queue";
    for (const std::string& entry : c.after) EXPECT_TRUE(f.queue.Contains(entry)) << c.what << ": " << entry;
  }
}

}  // namespace
}  // namespace torvin
