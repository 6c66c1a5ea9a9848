#include <algorithm>

#include "core/util/Text.h"
#include "sim/Chatters.h"
#include "sim/SimulatedClientTest.h"

namespace torvin::sim {
namespace {

class ChatTest : public SimulatedClientTest {
 protected:
  std::string RoomText() { return GetText(tree, FindChildByClass(tree, ChatRoom(), "RICHCNTL")); }
  // The people list read as the automation reads it: item data, then the client's memory.
  std::vector<std::string> PeopleFromMemory() {
    const Hwnd people = FindChildByClass(tree, ChatRoom(), "_AOL_Listbox");
    const ProcessHandle process = tree.OpenProcess(tree.WindowProcessId(people));
    std::vector<std::string> names;
    if (!process) return names;
    const int count = Count(people);
    for (int i = 0; i < count; ++i) {
      const auto a = static_cast<std::uint32_t>(tree.SendMessage(people, msg::kListGetItemData, i, 0));
      const auto pointer = tree.ReadProcessMemory(process, a + 24, 4);
      if (!pointer) continue;
      const std::uint32_t b = (*pointer)[0] | ((*pointer)[1] << 8) | ((*pointer)[2] << 16) |
                              (static_cast<std::uint32_t>((*pointer)[3]) << 24);
      const auto bytes = tree.ReadProcessMemory(process, b + 6, 16);
      if (!bytes) continue;
      std::string name;
      for (std::uint8_t byte : *bytes) {
        if (byte == 0) break;
        name += static_cast<char>(byte);
      }
      names.push_back(Cp1252ToUtf8(name));
    }
    tree.CloseProcess(process);
    return names;
  }
};

TEST_F(ChatTest, ALineTypedAndSentShowsAsScreenNameColonTabText) {
  StartClient("vyre");
  const Hwnd room = ChatRoom();
  ASSERT_NE(room, 0u);
  EXPECT_EQ(GetCaption(tree, room), "vyre");
  const Hwnd input = NthChild(tree, room, "RICHCNTL", 2);
  const Hwnd send = StepSiblings(tree, FindChildByClass(tree, room, "_AOL_Icon"), 6);
  EXPECT_EQ(GetCaption(tree, send), "Send");

  client->Say("bob", "/srv send 5");
  SetText(input, "");
  SetText(input, "<font face=\"Tahoma\"></b>\u2013\u2022\u00b4) bob [5] enjoy");
  ClickIcon(tree, send);
  EXPECT_EQ(GetText(tree, input), "");
  ASSERT_TRUE(AwaitTrue([&] { return RoomText().find("TorvinSrv") != std::string::npos; }, Seconds(5)));
  EXPECT_EQ(RoomText(), "bob:\t/srv send 5\r\nTorvinSrv:\t\u2013\u2022\u00b4) bob [5] enjoy");

  const auto lines = Events(ClientEvent::Kind::RoomLine);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[1].who, "TorvinSrv");
  EXPECT_EQ(lines[1].typed, "<font face=\"Tahoma\"></b>\u2013\u2022\u00b4) bob [5] enjoy");
}

TEST_F(ChatTest, OldLinesDropFromTheTop) {
  options.roomTextMaxLines = 3;
  StartClient();
  for (int i = 1; i <= 5; ++i) client->Say("bob", "line " + std::to_string(i));
  EXPECT_EQ(RoomText(), "bob:\tline 3\r\nbob:\tline 4\r\nbob:\tline 5");
}

TEST_F(ChatTest, PeopleListIsReadThroughTheClientsMemory) {
  StartClient();
  client->Join("bob");
  client->Join("ExactlySixteenCh");
  client->Join("Zo\u00eb 2");
  EXPECT_EQ(PeopleFromMemory(), (std::vector<std::string>{"bob", "ExactlySixteenCh", "Zo\u00eb 2", "TorvinSrv"}));
  EXPECT_EQ(ItemText(FindChildByClass(tree, ChatRoom(), "_AOL_Listbox"), 0), "") << "the list is owner-drawn";

  client->Leave("BOB");
  EXPECT_EQ(PeopleFromMemory(), (std::vector<std::string>{"ExactlySixteenCh", "Zo\u00eb 2", "TorvinSrv"}));
}

TEST_F(ChatTest, EachFinderTestPassesOnlyItsOwnWindow) {
  StartClient();
  client->AddFlashmails({"Alpha", "Beta", "Gamma"});
  ASSERT_TRUE(DropDown(3, kFlashmailKeys));
  const Hwnd list = FindChildByClass(tree, Await(ChildLook("Incoming/Saved Mail")), "_AOL_Tree");
  tree.SendMessage(list, msg::kSetCurSel, 0, 0);
  PostKey(tree, list, vk::kEnter);
  const Hwnd read = Await(ChildLook("Alpha"));
  ClickIcon(tree, NthChild(tree, read, "_AOL_Icon", 8));
  const Hwnd forward = Await(ChildLook("Fwd: Alpha"));
  PostClick(tree, ToolbarIcon(2));
  const Hwnd write = Await(ChildLook("Write Mail"));
  GoKeyword("aol://9293:bob");
  const Hwnd im = Await(ChildLook("Send Instant Message"));
  ASSERT_TRUE(read && forward && write && im);
  EXPECT_EQ(MdiChildren().front(), im) << "the newest window comes first";

  for (Hwnd w : MdiChildren()) {
    const std::string caption = GetCaption(tree, w);
    EXPECT_EQ(IsChatRoom(w), w == ChatRoom() && caption == "vyre") << caption;
    EXPECT_EQ(IsOpenMail(w), w == read) << caption;
    EXPECT_EQ(IsSendWindow(w), w == forward) << caption;
  }
}

TEST(CrowdTest, TheSameSeedGivesTheSameCrowd) {
  auto run = [](std::uint32_t seed) {
    auto clock = MakeVirtualClock();
    EventLoop loop(*clock);
    WindowTree tree(loop);
    AolClient client(tree, loop);
    client.Start("vyre");
    CrowdOptions crowdOptions;
    crowdOptions.seed = seed;
    crowdOptions.until = Seconds(600);
    Crowd crowd(client, crowdOptions);
    crowd.Start();
    loop.WaitUntil(Seconds(600));
    std::vector<std::string> lines;
    for (const auto& event : client.log().entries()) lines.push_back(ClientLog::Describe(event));
    return lines;
  };
  const auto first = run(7);
  EXPECT_EQ(first, run(7));
  EXPECT_NE(first, run(8));
  const auto said = [&](const char* text) {
    return std::count_if(first.begin(), first.end(),
                         [&](const std::string& line) { return line.find(text) != std::string::npos; });
  };
  EXPECT_GT(said(": /srv send "), 0);
  EXPECT_GT(said("joined "), 0);
}

TEST(ScriptTest, ScriptedActionsHappenAtTheirTimes) {
  auto clock = MakeVirtualClock();
  EventLoop loop(*clock);
  WindowTree tree(loop);
  AolClient client(tree, loop);
  client.Start("vyre");
  Script(client, {{Seconds(1), ChatterAction::Kind::Join, "bob", ""},
                  {Seconds(2), ChatterAction::Kind::Say, "bob", "/srv send list"},
                  {Seconds(3), ChatterAction::Kind::Leave, "bob", ""}});
  // Stops between the line at 2 s and the departure at 3 s, when bob must still be a member.
  loop.WaitUntil(Seconds(2) + Millis(500));
  EXPECT_EQ(client.members(), std::vector<std::string>{"bob"});
  const auto lines = client.log().OfKind(ClientEvent::Kind::RoomLine);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].at, Seconds(2));
  loop.WaitUntil(Seconds(4));
  EXPECT_TRUE(client.members().empty());
}

}  // namespace
}  // namespace torvin::sim
