#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/winsys/Messages.h"
#include "core/winsys/WindowOps.h"
#include "sim/AolClient.h"
#include "support/ClientFaults.h"
#include "support/ClientRig.h"

namespace torvin::sim {

// The simulated client itself (the client rung, support/ClientRig.h), driven only through
// WindowSystem calls, as the automation drives it.
class SimulatedClientTest : public ::testing::Test, protected testing::ClientRig {
 protected:
  // Every test fails on a fault the client logged, unless it provokes one on purpose.
  void TearDown() override {
    if (client && !faultsExpected) ExpectNoClientFaults(*client);
  }
  bool faultsExpected = false;

  using Look = std::function<Hwnd()>;
  // Pumps until `look` gives a window or `limit` passes; 0 then.
  Hwnd Await(const Look& look, Micros limit = Seconds(30)) {
    Hwnd found = 0;
    loop.WaitFor([&] { return (found = look()) != 0; }, limit);
    return found;
  }
  bool AwaitTrue(const std::function<bool()>& done, Micros limit = Seconds(30)) { return loop.WaitFor(done, limit); }

  Hwnd Frame() { return tree.FindWindow("AOL Frame25", std::nullopt); }
  Hwnd Mdi() { return FindChildByClass(tree, Frame(), "MDIClient"); }
  Hwnd Child(const std::string& caption) { return tree.FindChild(Mdi(), 0, "AOL Child", caption); }
  Look ChildLook(std::string caption) {
    return [this, caption] { return Child(caption); };
  }
  Hwnd Toolbar() { return FindChildByClass(tree, FindChildByClass(tree, Frame(), "AOL Toolbar"), "_AOL_Toolbar"); }
  Hwnd ToolbarIcon(int k) { return NthChild(tree, Toolbar(), "_AOL_Icon", k); }
  Hwnd Dialog(const std::string& caption) { return tree.FindWindow("#32770", caption); }
  Hwnd DialogButton(const std::string& caption, const std::string& button) {
    return tree.FindChild(Dialog(caption), 0, "Button", button);
  }
  Hwnd VisibleMenu() {
    const Hwnd menu = tree.FindWindow("#32768", std::nullopt);
    return menu && tree.IsWindowVisible(menu) ? menu : 0;
  }

 public:
  struct Key {
    int key;
    bool downOnly = false;
  };
  // Clicks toolbar icon `icon`, waits for its menu and posts `keys`; false when no menu showed.
  bool DropDown(int icon, const std::vector<Key>& keys, Micros limit = Seconds(5)) {
    PostClick(tree, ToolbarIcon(icon));
    const Hwnd menu = Await([this] { return VisibleMenu(); }, limit);
    if (!menu) return false;
    for (const Key& key : keys) {
      tree.PostMessage(menu, msg::kKeyDown, key.key, 0);
      if (!key.downOnly) tree.PostMessage(menu, msg::kKeyUp, key.key, 0);
    }
    return true;
  }
  static std::vector<Key> Downs(int n) {
    std::vector<Key> keys(static_cast<size_t>(n), Key{vk::kDown});
    keys.push_back({vk::kEnter});
    return keys;
  }

 protected:
  // Types an address into the address box as GoKeyword does.
  void GoKeyword(const std::string& text) {
    const Hwnd edit = FindChildByClass(tree, FindChildByClass(tree, Toolbar(), "_AOL_Combobox"), "Edit");
    tree.SendTextMessage(edit, msg::kSetText, 0, text);
    tree.SendMessage(edit, msg::kChar, 32, 0);
    tree.SendMessage(edit, msg::kChar, 13, 0);
  }
  void SetText(Hwnd window, const std::string& text) { tree.SendTextMessage(window, msg::kSetText, 0, text); }
  int Count(Hwnd list) { return static_cast<int>(tree.SendMessage(list, msg::kListGetCount, 0, 0)); }
  std::string ItemText(Hwnd list, int index) {
    const int length = static_cast<int>(tree.SendMessage(list, msg::kListGetTextLen, index, 0));
    return tree.SendReadTextMessage(list, msg::kListGetText, index, length + 1);
  }
  Hwnd Welcome() { return FindChildByTitle(tree, Mdi(), "Welcome, "); }

  // The AOL Children of the MDI area, in order.
  std::vector<Hwnd> MdiChildren() {
    std::vector<Hwnd> children;
    for (Hwnd c = tree.FindChild(Mdi(), 0, "AOL Child", std::nullopt); c;
         c = tree.FindChild(Mdi(), c, "AOL Child", std::nullopt)) {
      children.push_back(c);
    }
    return children;
  }
  Hwnd Has(Hwnd parent, const char* cls) { return FindChildByClass(tree, parent, cls); }
  // The finders' tests, as the automation makes them.
  bool IsChatRoom(Hwnd w) {
    return Has(w, "RICHCNTL") && Has(w, "_AOL_Listbox") && Has(w, "_AOL_Icon") && Has(w, "_AOL_Static");
  }
  bool IsOpenMail(Hwnd w) {
    const Hwnd rich = Has(w, "RICHCNTL");
    return rich && !tree.FindChild(w, rich, "RICHCNTL", std::nullopt) && !Has(w, "_AOL_Combobox") &&
           !Has(w, "_AOL_FontCombo");
  }
  bool IsSendWindow(Hwnd w) { return tree.FindChild(w, 0, "_AOL_Static", std::string("Send Now")) != 0; }
  Hwnd FindFirst(const std::function<bool(Hwnd)>& test) {
    for (Hwnd w : MdiChildren()) {
      if (test(w)) return w;
    }
    return 0;
  }
  Hwnd ChatRoom() {
    return FindFirst([this](Hwnd w) { return IsChatRoom(w); });
  }
  Hwnd OpenMail() {
    return FindFirst([this](Hwnd w) { return IsOpenMail(w); });
  }
  Hwnd SendWindow() {
    return FindFirst([this](Hwnd w) { return IsSendWindow(w); });
  }
};

using K = SimulatedClientTest::Key;
// Up, Up (down only), Right, Enter on the Mail Center menu: "Incoming/Saved Mail".
inline const std::vector<K> kFlashmailKeys = {K{vk::kUp}, K{vk::kUp, true}, K{vk::kRight}, K{vk::kEnter}};

}  // namespace torvin::sim
