/*
 * Carries the kept file's path to the notice through its panel data and shows it there, broken
 * into lines of kPathLine characters.
 */
#include "game/screens/DamagedSavePanel.hpp"

#include "engine/ui/PanelManager.hpp"
#include "engine/ui/PathLines.hpp"
#include "engine/ui/Text.hpp"

namespace game {

void DamagedSavePanel::Show(const std::filesystem::path& keptAt) {
  auto data = std::make_shared<DamagedSavePanelData>();
  data->keptAt = keptAt;
  engine::PanelManager::Open<DamagedSavePanel>(data);
}

void DamagedSavePanel::Open() { MessageText->text = kMessage + engine::PathLines(data_->keptAt.string(), kPathLine); }

void DamagedSavePanel::OnClear() {
  // Drops the pointers to the bound controls before the base class clears.
  MessageText = nullptr;
  ZCloseBtn = OkBtn = nullptr;
  DialogScreen::OnClear();
}

}  // namespace game
