#include "sim/SimulatedClientTest.h"

namespace torvin::sim {
namespace {

struct MenuCase {
  const char* name;
  int icon;
  std::vector<SimulatedClientTest::Key> keys;
  std::function<Hwnd(SimulatedClientTest&)> opened;
};

class MenuKeys : public SimulatedClientTest, public ::testing::WithParamInterface<MenuCase> {
 public:
  Hwnd FlashmailWindow() { return Child("Incoming/Saved Mail"); }
  Hwnd OnlineMailbox() {
    return FindFirst([this](Hwnd w) { return Has(Has(w, "_AOL_TabControl"), "_AOL_TabPage") != 0; });
  }
  Hwnd AutomaticAolStart() { return tree.FindWindow("_AOL_Modal", std::nullopt); }
  Hwnd MailWaiting() { return Child("Mail Waiting to be Sent"); }
  Hwnd PreferencesWindow() { return Child("Preferences"); }
};

TEST_P(MenuKeys, TheKeySequenceOpensItsWindowAndClosesTheMenu) {
  StartClient();
  const MenuCase& c = GetParam();
  ASSERT_TRUE(DropDown(c.icon, c.keys));
  EXPECT_NE(Await([&] { return c.opened(*this); }, Seconds(10)), 0u) << c.name;
  EXPECT_EQ(VisibleMenu(), 0u);
}

std::vector<K> With(std::vector<K> keys, std::vector<K> more) {
  keys.insert(keys.end(), more.begin(), more.end());
  return keys;
}

INSTANTIATE_TEST_SUITE_P(
    Sim, MenuKeys,
    ::testing::Values(
        MenuCase{"flashmail", 3, kFlashmailKeys,
                 [](SimulatedClientTest& t) { return static_cast<MenuKeys&>(t).FlashmailWindow(); }},
        MenuCase{"online mailbox", 3, SimulatedClientTest::Downs(5),
                 [](SimulatedClientTest& t) { return static_cast<MenuKeys&>(t).OnlineMailbox(); }},
        MenuCase{"automatic aol", 3, SimulatedClientTest::Downs(13),
                 [](SimulatedClientTest& t) { return static_cast<MenuKeys&>(t).AutomaticAolStart(); }},
        MenuCase{"mail waiting", 3, SimulatedClientTest::Downs(15),
                 [](SimulatedClientTest& t) { return static_cast<MenuKeys&>(t).MailWaiting(); }},
        MenuCase{"preferences", 6, SimulatedClientTest::Downs(2),
                 [](SimulatedClientTest& t) { return static_cast<MenuKeys&>(t).PreferencesWindow(); }},
        // The highlight wraps and moves back: 17 items, so 17 + 13 downs and 2 ups then 2 downs is item 13.
        MenuCase{
            "wrapping", 3,
            With(std::vector<K>(30, K{vk::kDown}), {K{vk::kUp}, K{vk::kUp}, K{vk::kDown}, K{vk::kDown}, K{vk::kEnter}}),
            [](SimulatedClientTest& t) { return static_cast<MenuKeys&>(t).AutomaticAolStart(); }}),
    [](const ::testing::TestParamInfo<MenuCase>& info) {
      std::string name = info.param.name;
      for (char& ch : name) {
        if (ch == ' ') ch = '_';
      }
      return name;
    });

TEST_F(SimulatedClientTest, EscapeClosesTheMenuAndOpensNothing) {
  StartClient();
  const size_t windows = MdiChildren().size();
  ASSERT_TRUE(DropDown(3, {K{vk::kDown}, K{vk::kDown}, K{vk::kEscape}}));
  loop.Pause(3);
  EXPECT_EQ(VisibleMenu(), 0u);
  EXPECT_EQ(MdiChildren().size(), windows);

  // Escape posted to the frame closes a menu too (as after the forward window's signature pop-up).
  ASSERT_TRUE(DropDown(6, {}));
  PostKey(tree, Frame(), vk::kEscape);
  loop.Pause(1);
  EXPECT_EQ(VisibleMenu(), 0u);
}

TEST_F(SimulatedClientTest, FrameMenuBarRunsRememberWindowSize) {
  StartClient();
  const Hmenu window = tree.GetSubMenu(tree.GetMenu(Frame()), 2);
  tree.SendMessage(Frame(), msg::kCommand, tree.GetMenuItemID(window, 7), 0);
  const auto chosen = Events(ClientEvent::Kind::MenuChosen);
  ASSERT_FALSE(chosen.empty());
  EXPECT_EQ(chosen.back().text, "Remember Window Size and Position");
}

}  // namespace
}  // namespace torvin::sim
