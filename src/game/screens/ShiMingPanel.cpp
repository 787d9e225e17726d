/*
 * Keeps the panel's typed data from initialisation until the panel is cleared.
 */
#include "game/screens/ShiMingPanel.hpp"

namespace game {

void ShiMingPanel::OnInit(std::shared_ptr<engine::PanelData> data) { data_ = Adopt<ShiMingPanelData>(data); }

void ShiMingPanel::OnClear() { data_.reset(); }

}  // namespace game
