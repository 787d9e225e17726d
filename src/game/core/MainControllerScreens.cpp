// The controller's links to the screens: the first screens, the dialog bookkeeping, UI positions.
#include <algorithm>

#include "engine/app/Engine.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/PanelManager.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/RectTransformUtility.hpp"
#include "game/battle/HitPanel.hpp"
#include "game/core/MainController.hpp"
#include "game/screens/DamagedSavePanel.hpp"
#include "game/screens/FiveStartPanel.hpp"
#include "game/screens/StartPanel.hpp"

namespace game {

// Without the title the player could never reach the hub, so the run ends there.
void MainController::OpenFirstScreens() {
  engine::PanelManager::Open<HitPanel>(std::make_shared<HitPanelData>());
  if (!engine::PanelManager::Open<StartPanel>()) {
    engine::Engine::Current().Fail("the title (StartPanel) cannot be built: " + engine::PanelManager::LastError());
    return;
  }
  if (!unreadableSaveKeptAt_.empty()) DamagedSavePanel::Show(unreadableSaveKeptAt_);
}

// The rating prompt opens over the hub.
void MainController::OpenRatingPrompt() {
  if (mainPanel) engine::PanelManager::Open<FiveStartPanel>();
}

void MainController::CloseShowPanelExcept(const std::string& panelName) {
  if (!showPanelList) showPanelList = std::make_unique<std::vector<std::string>>();
  if (std::find(showPanelList->begin(), showPanelList->end(), panelName) == showPanelList->end())
    showPanelList->push_back(panelName);
  CloseShowPanels(panelName);
}

void MainController::CloseShowPanels(const std::string& except) {
  if (!showPanelList) return;
  for (const std::string& recorded : *showPanelList)
    if (recorded != except) engine::PanelManager::Close(recorded);
}

// World point -> screen point (main camera) -> local point of the overlay canvas's rect.
engine::Vector3 MainController::WorldPointToUILocalPoint(engine::Vector3 world) const {
  engine::Camera* camera = engine::Camera::main();
  auto* rect = canvas ? dynamic_cast<const engine::RectTransform*>(&canvas->transform()) : nullptr;
  if (!camera || !rect) return {};
  engine::Vector3 screen = camera->WorldToScreenPoint(world);
  engine::Vector2 local;
  engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, screen.xy(), local);
  return {local.x, local.y, 0};
}

}  // namespace game
