// The download page is the settings key "Download": the link line of the start-up and Exit
// announcements and every forwarded mail name it, and without it no address is named anywhere.

#include <gtest/gtest.h>

#include <string>

#include "support/ScenarioHarness.h"

namespace torvin::testing {
namespace {

constexpr const char* kScript =
    "0 click Refresher\n"
    "90 click Start\n"
    "100 chat bob: /TorvinSrv send 2\n"
    "150 menu Text40\n";

int LinkLines(const ScenarioRun& run) {
  int links = 0;
  for (const std::string& line : run.RoomLinesOf("TorvinSrv")) links += line.find("href=") != std::string::npos;
  return links;
}

TEST(DownloadPage, IsNamedOnlyWhenSet) {
  struct Case {
    const char* setting;  // the script's setting line, or empty
    const char* page;     // the address the room and the mails see, or empty
  };
  const Case cases[] = {
      {"", ""},
      {"0 setting Download=http://torvin.example.org/get\n", "http://torvin.example.org/get"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.setting);
    const ScenarioRun run = RunScript(std::string(c.setting) + kScript, Subjects(5));
    EXPECT_EQ(run.outcome.exitCode, 0) << run.outcome.message;
    const std::string page = c.page;

    // At start-up and at Exit.
    EXPECT_EQ(LinkLines(run), page.empty() ? 0 : 2);
    if (!page.empty()) {
      for (const std::string& line : run.RoomLinesOf("TorvinSrv")) {
        if (line.find("href=") != std::string::npos) {
          EXPECT_NE(line.find("\"" + page + "\""), std::string::npos) << line;
        }
      }
    }
    bool forwarded = false;
    for (const JsonValue& mail : run.Of("mail")) {
      if (mail["to"].Strings() != std::vector<std::string>{"bob"}) continue;
      forwarded = true;
      const std::string& body = mail["body"].text;
      EXPECT_EQ(body.find("Download The Latest Copy At"), page.empty() ? std::string::npos : body.find("Download"));
      if (!page.empty()) {
        EXPECT_NE(body.find("Download The Latest Copy At " + page + "\r\r"), std::string::npos);
      }
      EXPECT_EQ(body.find("example/"), std::string::npos) << "no placeholder address";
    }
    EXPECT_TRUE(forwarded);

    // Written back only when set: without it the file holds the keys it always held.
    const std::string& settings = run.State()["settings"].text;
    if (page.empty()) {
      EXPECT_EQ(settings.find("DOWNLOAD"), std::string::npos);
      EXPECT_NE(settings.find("FINDSIZE=200\r\n"), std::string::npos) << settings;
    } else {
      EXPECT_NE(settings.find("DOWNLOAD=" + page + "\r\n"), std::string::npos) << settings;
    }
  }
}

}  // namespace
}  // namespace torvin::testing
