// The controller's links to the screens: the first screens, the dialog bookkeeping, UI positions.
#include <algorithm>

#include "engine/render/Camera.hpp"
#include "game/core/MainController.hpp"

namespace game {

void MainController::OpenFirstScreens() {}

void MainController::OpenRatingPrompt() {}

void MainController::CloseShowPanelExcept(const std::string& panelName) {
  if (!showPanelList) showPanelList = std::make_unique<std::vector<std::string>>();
  if (std::find(showPanelList->begin(), showPanelList->end(), panelName) == showPanelList->end())
    showPanelList->push_back(panelName);
}

engine::Vector3 MainController::WorldPointToUILocalPoint(engine::Vector3 world) const {
  engine::Camera* camera = engine::Camera::main();
  if (!camera) return {};
  engine::Vector3 screen = camera->WorldToScreenPoint(world);
  return {screen.x, screen.y, 0};
}

}  // namespace game
