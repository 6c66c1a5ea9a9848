#include <gtest/gtest.h>

#include "scenario/ScenarioScript.h"
#include "scenario/TextFiles.h"

namespace torvin {
namespace {

TEST(ScenarioScript, ReadsEveryVerbWithItsArguments) {
  const ParsedScript script = ParseScript(
      "\xEF\xBB\xBF# a comment\r\n"
      "\n"
      "0 click Refresher\r\n"
      "  1.5 box yes\n"
      "2 chat Bob Smith: /srv send 5  \n"
      "2 answer  two blanks\n"
      "3 answer\n"
      "4 menu Text38\n"
      "5 join amy\n"
      "5 leave amy\n"
      "6 undeliverable Dead Guy\n"
      "7 signoff\n"
      "8 signon\n"
      "9 box no\n"
      "9.5 close folder\n"
      "10 end\n");
  ASSERT_TRUE(script.ok()) << script.error;
  ASSERT_EQ(script.actions.size(), 14u);
  const auto& a = script.actions;
  EXPECT_EQ(a[0].verb, ScriptVerb::Click);
  EXPECT_EQ(a[0].name, "Refresher");
  EXPECT_EQ(a[0].line, 3);
  EXPECT_EQ(a[1].at, Seconds(1.5));
  EXPECT_TRUE(a[1].yes);
  EXPECT_EQ(a[2].name, "Bob Smith");
  EXPECT_EQ(a[2].text, "/srv send 5  ");
  EXPECT_EQ(a[3].text, " two blanks");
  EXPECT_FALSE(a[3].cancel);
  EXPECT_TRUE(a[4].cancel);
  EXPECT_EQ(a[5].name, "Text38");
  EXPECT_EQ(a[8].name, "Dead Guy");
  EXPECT_EQ(a[9].verb, ScriptVerb::SignOff);
  EXPECT_EQ(a[10].verb, ScriptVerb::SignOn);
  EXPECT_FALSE(a[11].yes);
  EXPECT_EQ(a[12].verb, ScriptVerb::Close);
  EXPECT_EQ(a[12].name, "folder");
  EXPECT_EQ(a[13].verb, ScriptVerb::End);
}

TEST(ScenarioScript, ReadsActionsOnWindows) {
  struct Case {
    const char* line;
    const char* window;
    const char* control;
    ControlAction action;
    const char* text;
    int index;
  };
  const Case cases[] = {
      {"1 in Main List4 rightclick", "Main", "List4", ControlAction::RightClick, "", 0},
      {"1 in Main List4 select 12", "Main", "List4", ControlAction::Select, "", 12},
      {"1 in Main List4 dblclick", "Main", "List4", ControlAction::DoubleClick, "", 0},
      {"1 in Main Start click", "Main", "Start", ControlAction::Click, "", 0},
      {"1 in Stats Brag1 click", "Stats", "Brag1", ControlAction::Click, "", 0},
      {"1 in Messages MessageText type  Two blanks, kept ", "Messages", "MessageText", ControlAction::Type,
       " Two blanks, kept ", 0},
      {"1 in Messages MessageText type", "Messages", "MessageText", ControlAction::Type, "", 0},
      {"1 in Messages MessageText key Enter", "Messages", "MessageText", ControlAction::KeyEnter, "", 0},
      {"1 in Ban Check3 untick", "Ban", "Check3", ControlAction::Untick, "", 0},
      {"1 in Ban Combo1 set 7", "Ban", "Combo1", ControlAction::Set, "7", 0},
      {"1 in Ban Combo1 select 3", "Ban", "Combo1", ControlAction::Select, "", 3},
      {"1 in ChatRoom Text2 type caf\xC3\xA9 \xE2\x80\xA2", "ChatRoom", "Text2", ControlAction::Type,
       "caf\xC3\xA9 \xE2\x80\xA2", 0},
      {"1 in ChatRoom close", "ChatRoom", "", ControlAction::Close, "", 0},
      {"1 in Main close", "Main", "", ControlAction::Close, "", 0},
  };
  for (const Case& c : cases) {
    const ParsedScript script = ParseScript(std::string(c.line) + "\r\n");
    ASSERT_TRUE(script.ok()) << c.line << ": " << script.error;
    const ScriptAction& action = script.actions.at(0);
    EXPECT_EQ(action.verb, ScriptVerb::In) << c.line;
    EXPECT_EQ(action.window.window, c.window) << c.line;
    EXPECT_EQ(action.window.control, c.control) << c.line;
    EXPECT_EQ(action.window.action, c.action) << c.line;
    EXPECT_EQ(action.window.text, c.text) << c.line;
    EXPECT_EQ(action.window.index, c.index) << c.line;
  }
}

TEST(ScenarioScript, ReadsSettingsForTheStart) {
  const ParsedScript script = ParseScript("0 setting Max Blocks = 1\n0 setting Ascii=\n");
  ASSERT_TRUE(script.ok()) << script.error;
  EXPECT_EQ(script.actions[0].verb, ScriptVerb::Setting);
  EXPECT_EQ(script.actions[0].name, "Max Blocks");
  EXPECT_EQ(script.actions[0].text, "1");
  EXPECT_EQ(script.actions[1].name, "Ascii");
  EXPECT_EQ(script.actions[1].text, "");
}

TEST(ScenarioScript, KeepsUtf8InChatText) {
  const ParsedScript script = ParseScript("0 chat zoë: caf\xC3\xA9 \xE2\x80\xA2 ok\n");
  ASSERT_TRUE(script.ok()) << script.error;
  EXPECT_EQ(script.actions[0].name, "zoë");
  EXPECT_EQ(script.actions[0].text, "caf\xC3\xA9 \xE2\x80\xA2 ok");
}

TEST(ScenarioScript, RefusesMalformedLinesWithTheirNumber) {
  struct Case {
    const char* script;
    int line;
    const char* message;
  };
  const Case cases[] = {
      {"0 click Start\nsoon click Start\n", 2,
       "line 2: a line must start with a time in seconds, such as 12 or 12.5, not \"soon\""},
      {"-1 end\n", 1, "line 1: a line must start with a time in seconds, such as 12 or 12.5, not \"-1\""},
      {"1e3 end\n", 1, "line 1: a line must start with a time in seconds, such as 12 or 12.5, not \"1e3\""},
      {"99999999999 end\n", 1, "line 1: the time 99999999999 is beyond one year"},
      {"5 signoff\n\n4 signon\n", 3, "line 3: the time 4 is before the time of an earlier line; times never decrease"},
      {"5\n", 1, "line 1: a verb must follow the time"},
      {"5 clik Start\n", 1,
       "line 1: unknown verb \"clik\" (verbs: chat, click, menu, answer, box, signoff, signon, kill, join, leave, "
       "undeliverable, end, crash, setting, in)"},
      {"5 Chat bob: hi\n", 1,
       "line 1: unknown verb \"Chat\" (verbs: chat, click, menu, answer, box, signoff, signon, kill, join, leave, "
       "undeliverable, end, crash, setting, in)"},
      {"5 chat bob hi\n", 1, "line 1: chat needs \"NAME: TEXT\", and no colon was found"},
      {"5 chat : hi\n", 1, "line 1: chat needs a screen name before the colon"},
      {"5 chat bob:   \n", 1, "line 1: chat needs a text after \"bob:\""},
      {"5 click\n", 1, "line 1: click needs a button: Start, Refresher, PauseEverything or Options"},
      {"5 click Stop\n", 1,
       "line 1: unknown button \"Stop\" (the buttons are Start, Refresher, PauseEverything, Options)"},
      {"5 menu\n", 1, "line 1: menu needs an item name such as Text3 or ItemName0"},
      {"5 menu Text99\n", 1,
       "line 1: unknown menu item \"Text99\" (items are Text3 ... Text53, ItemName0 ... ItemName22)"},
      {"5 box maybe\n", 1, "line 1: box needs \"yes\" or \"no\", not \"maybe\""},
      {"5 box\n", 1, "line 1: box needs \"yes\" or \"no\""},
      {"5 signoff now\n", 1, "line 1: signoff takes nothing after it, but \"now\" follows"},
      {"5 end 6\n", 1, "line 1: end takes nothing after it, but \"6\" follows"},
      {"5 join\n", 1, "line 1: join needs a screen name"},
      {"5 leave  \n", 1, "line 1: leave needs a screen name"},
      {"5 undeliverable\n", 1, "line 1: undeliverable needs a screen name"},
      {"5 close\n", 1, "line 1: close needs \"folder\" (the client's Incoming/Saved Mail window)"},
      {"5 close Write Mail\n", 1,
       "line 1: close needs \"folder\" (the client's Incoming/Saved Mail window), not \"Write Mail\""},
      {"5 end\n6 signon\n", 2, "line 2: this action follows \"end\" and would never run"},
      {"5 chat bob: caf\xE9\n", 1, "line 1: the line is not valid UTF-8"},
      {"0 setting Duplicate\n", 1, "line 1: setting needs \"KEY=VALUE\""},
      {"0 setting =1\n", 1, "line 1: setting needs \"KEY=VALUE\""},
      {"1 setting Duplicate=1\n", 1, "line 1: setting is read before the program starts, so its time must be 0"},
      {"5 in\n", 1, "line 1: in needs a window: Main, Stats, Messages, Ban or ChatRoom"},
      {"5 in Banning close\n", 1,
       "line 1: unknown window \"Banning\" (the windows are Main, Stats, Messages, Ban, ChatRoom)"},
      {"5 in Stats\n", 1, "line 1: in Stats needs a control (Reset, Brag, Reset1, Brag1) and an action, or close"},
      {"5 in Stats Label1 click\n", 1,
       "line 1: Stats has no control \"Label1\" to act on (its controls are Reset, Brag, Reset1, Brag1)"},
      {"5 in Stats close now\n", 1, "line 1: close takes nothing after it, but \"now\" follows"},
      {"5 in Stats Reset\n", 1, "line 1: the button Reset needs an action: click"},
      {"5 in Stats Reset press\n", 1, "line 1: the button Reset needs an action: click"},
      {"5 in Stats Reset close\n", 1, "line 1: the button Reset needs an action: click"},
      {"5 in Stats Reset dblclick\n", 1, "line 1: \"dblclick\" does not fit the button Reset, which takes click"},
      {"5 in Stats Reset click twice\n", 1, "line 1: click takes nothing after it, but \"twice\" follows"},
      {"5 in Main List4 type bob\n", 1,
       "line 1: \"type\" does not fit the list box List4, which takes select N, dblclick or rightclick"},
      {"5 in Main List4 select\n", 1, "line 1: select needs an entry number (0 for the first), not \"\""},
      {"5 in Main List4 select -1\n", 1, "line 1: select needs an entry number (0 for the first), not \"-1\""},
      {"5 in Main List4 select 1.5\n", 1, "line 1: select needs an entry number (0 for the first), not \"1.5\""},
      {"5 in Messages MessageText key Tab\n", 1, "line 1: key needs \"Enter\", the one key a script presses"},
      {"5 in Ban Check2 set 1\n", 1, "line 1: \"set\" does not fit the check box Check2, which takes tick or untick"},
      {"5 in Ban Combo1 tick\n", 1,
       "line 1: \"tick\" does not fit the combo box Combo1, which takes set TEXT or select N"},
      {"5 in ChatRoom Text2 click\n", 1,
       "line 1: \"click\" does not fit the text box Text2, which takes type TEXT or key Enter"},
  };
  for (const Case& c : cases) {
    const ParsedScript script = ParseScript(c.script);
    EXPECT_FALSE(script.ok()) << c.script;
    EXPECT_EQ(script.errorLine, c.line) << c.script;
    EXPECT_EQ(script.error, c.message) << c.script;
    EXPECT_TRUE(script.actions.empty()) << c.script;
  }
}

TEST(ScenarioScript, AnEmptyScriptHasNoActions) {
  const ParsedScript script = ParseScript("# only a comment\n\n   \n");
  EXPECT_TRUE(script.ok());
  EXPECT_TRUE(script.actions.empty());
}

// A longer mails file was cut to the folder's size without a word.
TEST(MailsFile, MoreSubjectsThanTheFolderHoldsAreRefused) {
  std::string full;
  for (std::size_t i = 0; i < kMostSubjects; ++i) full += "Mail " + std::to_string(i) + "\n";
  const SubjectList fits = ReadSubjects(full);
  EXPECT_EQ(fits.error, "");
  EXPECT_EQ(fits.subjects.size(), kMostSubjects);

  const SubjectList over = ReadSubjects(full + "One Too Many\n");
  EXPECT_EQ(over.error, "line 32768: more subjects than the 32767 the Incoming/Saved Mail can hold");
  EXPECT_TRUE(over.subjects.empty());
}

}  // namespace
}  // namespace torvin
