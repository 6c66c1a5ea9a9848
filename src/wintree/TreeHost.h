/*
 * Hands the client's calls straight to the tree, and the tree's two reports, a started program and
 * a modal loop, back to the client's callbacks. It keeps no window state of its own. The tree has
 * a single slot for each report, so one host serves it at a time.
 */
#pragma once

#include "wintree/WindowHost.h"
#include "wintree/WindowTree.h"

namespace torvin::sim {

// The in-memory window tree as the client's host.
class TreeHost final : public WindowHost {
 public:
  // The callbacks are looked up when a report comes, not here, so the client may set or replace
  // them after construction; while one is empty, its reports are dropped.
  explicit TreeHost(WindowTree& tree) : tree_(tree) {
    tree_.onStartProgram = [this](const std::string& path) {
      if (onStartProgram) onStartProgram(path);
    };
    tree_.onModalCall = [this](Hwnd target, const Message& message, Hwnd modal) {
      if (onModalCall) onModalCall(target, message, modal);
    };
  }
  // The tree's handlers capture this host, so they are cleared before it goes; the tree must still
  // be alive at this point.
  ~TreeHost() override {
    tree_.onStartProgram = nullptr;
    tree_.onModalCall = nullptr;
  }
  TreeHost(const TreeHost&) = delete;
  TreeHost& operator=(const TreeHost&) = delete;

  Hwnd Create(Hwnd parent, std::string cls, std::string caption, std::uint32_t processId) override {
    return tree_.Create(parent, std::move(cls), std::move(caption), processId);
  }
  void Destroy(Hwnd window) override { tree_.Destroy(window); }
  bool Exists(Hwnd window) const override { return tree_.Exists(window); }
  void BringToTop(Hwnd window) override { tree_.BringToTop(window); }
  void SetBehaviour(Hwnd window, Behaviour behaviour) override { tree_.SetBehaviour(window, std::move(behaviour)); }
  void SetCaption(Hwnd window, std::string caption) override { tree_.SetCaption(window, std::move(caption)); }
  const std::string& CaptionOf(Hwnd window) const override { return tree_.CaptionOf(window); }
  const std::string& ClassOf(Hwnd window) const override { return tree_.ClassOf(window); }
  void SetText(Hwnd window, std::string text) override { tree_.SetText(window, std::move(text)); }
  const std::string& TextOf(Hwnd window) const override { return tree_.TextOf(window); }
  // Counts only while a sent message is being delivered, and then only for the first window named.
  // The sender waits until that window is gone or hidden, or the tree's time limit runs out.
  void BeginModalLoop(Hwnd window) override { tree_.BeginModalLoop(window); }
  void SilenceUntil(Micros until) override { tree_.SilenceUntil(until); }
  std::vector<Hwnd> ChildrenOf(Hwnd window) const override { return tree_.ChildrenOf(window); }
  void SetVisible(Hwnd window, bool visible) override { tree_.SetVisible(window, visible); }
  void SetMinimized(Hwnd window, bool minimized) override { tree_.SetMinimized(window, minimized); }
  // An unknown handle yields one shared scratch list, emptied at each such call. For a live
  // window, asking also makes it answer list messages, whatever its class.
  std::vector<ListItem>& Items(Hwnd window) override { return tree_.Items(window); }
  int CurSel(Hwnd window) const override { return tree_.CurSel(window); }
  void SetCurSel(Hwnd window, int index) override { tree_.SetCurSel(window, index); }
  void SetMenu(Hwnd window, std::vector<std::vector<int>> submenuItemIds) override {
    tree_.SetMenu(window, std::move(submenuItemIds));
  }
  void WriteMemory(std::uint32_t processId, std::uint32_t address, const std::vector<std::uint8_t>& bytes) override {
    tree_.WriteMemory(processId, address, bytes);
  }
  void SetProfileString(std::string file, std::string section, std::string key, std::string value) override {
    tree_.SetProfileString(std::move(file), std::move(section), std::move(key), std::move(value));
  }
  void AddFile(std::string path) override { tree_.AddFile(std::move(path)); }
  void SetWindowsDirectory(std::string path) override { tree_.SetWindowsDirectory(std::move(path)); }

 private:
  WindowTree& tree_;
};

}  // namespace torvin::sim
