/*
 * Keeps the panel's data and registers the panel with the main controller, if one exists, when it
 * is initialised.
 */
#include "game/screens/MainPanel.hpp"

#include "game/core/MainController.hpp"

namespace game {

std::shared_ptr<MainPanelData> MainPanel::data() {
  // Created on demand, so callers get an object even after OnClear has dropped the old one.
  if (!data_) data_ = std::make_shared<MainPanelData>();
  return data_;
}

void MainPanel::OnInit(std::shared_ptr<engine::PanelData> data) {
  data_ = Adopt<MainPanelData>(data);
  if (MainController::Instance) MainController::Instance->mainPanel = this;
}

void MainPanel::OnShow(std::shared_ptr<engine::PanelData> data) { (void)data; }

void MainPanel::OnClear() { data_.reset(); }

void MainPanel::BindControls(engine::LayoutBinder& binder) { (void)binder; }

}  // namespace game
