// Told on the title when the save could not be read: a new game starts, and the damaged file is
// kept at the path shown. It stays until the player closes it.
#pragma once
#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/ui/PanelData.hpp"
#include "game/ui/DialogScreen.hpp"

namespace game {

class DamagedSavePanelData : public engine::PanelData {
 public:
  std::filesystem::path keptAt;  // where the damaged bytes are now
};

class DamagedSavePanel : public DialogScreen<DamagedSavePanel, DamagedSavePanelData> {
 public:
  static constexpr const char* kName = "DamagedSavePanel";
  static constexpr const char* kMessage = "存档已损坏，无法读取，将开始新的游戏。\n损坏的存档保留在：\n";
  // Characters of the path on one line of the message.
  static constexpr std::size_t kPathLine = 40;

  engine::Text* MessageText = nullptr;
  engine::Button* ZCloseBtn = nullptr;
  engine::Button* OkBtn = nullptr;

  static void Show(const std::filesystem::path& keptAt);

  void BindControls(engine::LayoutBinder& binder) override;
  void OnClear() override;

 private:
  void Open() override;
};

}  // namespace game
