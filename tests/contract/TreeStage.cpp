// The contract's stage on the in-memory window tree: the scene built straight into the tree, on
// the virtual clock.

#include <iterator>
#include <memory>

#include "contract/ContractStage.h"
#include "contract/Scene.h"
#include "core/util/Text.h"
#include "core/winsys/Messages.h"
#include "support/TreeRig.h"

namespace torvin::contract {
namespace {

constexpr std::uint32_t kProcessId = 0x5C4;
// Where the member records start. Item data is 32 bits wide, so the address has to fit in that.
constexpr std::uint32_t kRecords = 0x01A40000;
constexpr char kProfile[] = "C:\\WINDOWS\\Win.ini";
constexpr char kExisting[] = "C:\\America Online 5.0\\WAOL.exe";

// The tree rung (support/TreeRig.h) as the contract's stage.
class TreeStage final : public ContractStage, private testing::TreeRig {
 public:
  WindowSystem& ws() override { return tree; }
  EventLoop& loop() override { return TreeRig::loop; }
  bool ReadsMenusOfOtherPrograms() const override { return true; }
  std::string ProfileFile() override { return kProfile; }
  std::string ExistingFile() override { return kExisting; }
  bool Eventually(const std::function<bool()>& done, Micros limit) override {
    return TreeRig::loop.WaitFor(done, limit);
  }

  bool Reset() override {
    for (const Hwnd window : tree.ChildrenOf(0)) tree.Destroy(window);
    const Hwnd frame = tree.Create(0, std::string(kFrameClass), std::string(kFrameCaption), kProcessId);
    tree.Create(0, std::string(kFrameClass), std::string(kSecondCaption), kProcessId);
    std::vector<std::vector<int>> menus;
    for (const auto& ids : kMenuIds) menus.emplace_back(std::begin(ids), std::end(ids));
    tree.SetMenu(frame, menus);

    std::vector<Hwnd> children;
    for (std::size_t i = 0; i < std::size(kChildClasses); ++i) {
      children.push_back(tree.Create(frame, std::string(kChildClasses[i]), std::string(kChildCaptions[i]), kProcessId));
    }
    tree.SetVisible(children[kHiddenChild], false);
    tree.SetText(children[8], std::string(kRoomText));

    std::uint32_t record = kRecords;
    for (const std::string_view name : kMembers) {
      const std::uint32_t member = record + 32;
      tree.WriteMemory(kProcessId, record, std::vector<std::uint8_t>(32, 0xA5));
      tree.WriteMemory32(kProcessId, record + kMemberPointerOffset, member);
      std::vector<std::uint8_t> bytes(40, 0);
      const std::string field = Utf8ToCp1252(name);
      std::copy(field.begin(), field.end(), bytes.begin() + kNameOffset);
      bytes[kNameOffset + kNameBytes] = 0x7F;
      tree.WriteMemory(kProcessId, member, bytes);
      tree.Items(children[5]).push_back({"", record});
      record = member + 40;
    }
    for (const TextItem& item : kTreeItems) tree.Items(children[6]).push_back({std::string(item.text), item.data});

    const Hwnd recorder = children[7];
    tree.SetBehaviour(recorder, [this, recorder](Hwnd, const sim::Message& message) {
      if (std::find(std::begin(kRecordedMessages), std::end(kRecordedMessages), message.msg) ==
          std::end(kRecordedMessages)) {
        return false;
      }
      std::string entry = std::to_string(message.msg);
      if (message.wParam != 0) entry += ":" + std::to_string(message.wParam);
      tree.SetCaption(recorder, tree.CaptionOf(recorder) + entry + ";");
      return message.msg == msg::kClose;
    });
    // The recorder's log starts empty; its caption is the log.
    tree.SetCaption(recorder, "");

    tree.SetProfileString(kProfile, "WAOL", "AppPath", "C:\\America Online 5.0");
    tree.AddFile(kExisting);
    return true;
  }
};

}  // namespace

ContractStage& Stage() {
  // Built on the first call and shared by all tests of the binary; Reset, not construction, is
  // what gives each test a fresh scene.
  static TreeStage stage;
  return stage;
}

}  // namespace torvin::contract
