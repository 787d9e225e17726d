/*
 * Opens as a dialog with two ways to close it, adopting its data at each opening and dropping it
 * on clear.
 */
#include "game/screens/TempBagBtnPanel.hpp"

namespace game {

void TempBagBtnPanel::OnInit(std::shared_ptr<engine::PanelData> data) {
  data_ = Adopt<TempBagBtnPanelData>(data);
  WireClose(ZCloseBtn);
  WireClose(ZClosePanel);
}

void TempBagBtnPanel::OnOpen(std::shared_ptr<engine::PanelData> data) {
  OpenDialog(kName);
  data_ = Adopt<TempBagBtnPanelData>(data);
}

void TempBagBtnPanel::OnClear() { data_.reset(); }

}  // namespace game
