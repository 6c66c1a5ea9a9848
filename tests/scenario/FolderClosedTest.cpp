// The client's Incoming/Saved Mail window closed by the operator or missing from a client started
// again by hand: the server opens it again and serves what is pending; nothing is dropped for it.

#include <gtest/gtest.h>

#include <algorithm>

#include "support/ScenarioHarness.h"

namespace torvin::testing {
namespace {

struct Moment {
  const char* what;
  const char* script;  // the catalogue made from 0 s, serving from 50 s
  int reopenings;      // times the folder window is opened again
};

// Dan asks for mail 3 at 60 s and amy for mail 2 at 61 s: dan's forward runs from 60.1 s to 62 s
// (62.6 s when the folder is opened again first), amy's after it.
constexpr Moment kMoments[] = {
    {"closed before the requests",
     "0 click Refresher\n50 click Start\n55 close folder\n"
     "60 chat dan: /TorvinSrv send 3\n61 chat amy: /TorvinSrv send 2\n",
     1},
    {"closed while the first mail is forwarded",
     "0 click Refresher\n50 click Start\n"
     "60 chat dan: /TorvinSrv send 3\n60.5 close folder\n61 chat amy: /TorvinSrv send 2\n",
     1},
    {"closed before the requests and again between the two forwards",
     "0 click Refresher\n50 click Start\n55 close folder\n"
     "60 chat dan: /TorvinSrv send 3\n61 chat amy: /TorvinSrv send 2\n62.3 close folder\n",
     2},
};

TEST(RequestsDroppedOnceTheFolderWindowIsClosed, AreServedFromTheFolderOpenedAgain) {
  for (const Moment& moment : kMoments) {
    SCOPED_TRACE(moment.what);
    const std::string script = moment.script;
    const ScenarioRun run = RunScript(script, Subjects(6));
    ASSERT_EQ(run.parseError, "");
    EXPECT_EQ(run.outcome.exitCode, 0) << run.outcome.message;
    std::vector<std::vector<std::string>> to;
    for (const DeliveredMail& mail : run.Delivered()) {
      if (mail.to != std::vector<std::string>{"TorvinSrv"}) to.push_back(mail.to);
    }
    EXPECT_EQ(to, (std::vector<std::vector<std::string>>{{"dan"}, {"amy"}}));
    EXPECT_EQ(run.TimesServerSaid("dan [3] could not be sent!"), 0);
    EXPECT_EQ(run.TimesServerSaid("amy [2] could not be sent!"), 0);
    EXPECT_EQ(
        std::count(run.log.begin(), run.log.end(), "The Incoming/Saved Mail window is not open; it is opened again"),
        moment.reopenings);
    EXPECT_TRUE(run.State()["List1"].Strings().empty());
  }
}

}  // namespace
}  // namespace torvin::testing
