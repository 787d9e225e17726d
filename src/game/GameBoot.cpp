#include "game/GameBoot.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/Canvas.hpp"
#include "game/battle/PlayerGenerator.hpp"
#include "game/content/BattleTemplates.hpp"
#include "game/content/BagTemplates.hpp"
#include "game/content/ContentArt.hpp"
#include "game/content/ContentMaterials.hpp"
#include "game/content/ContentSounds.hpp"
#include "game/content/HeroTemplates.hpp"
#include "game/content/MapTemplates.hpp"
#include "game/core/JsonFileSystem.hpp"
#include "game/core/MainController.hpp"

namespace game {

void Boot() {
  ContentArt::Install();
  ContentMaterials::Install();
  ContentSounds::Install();
  BagTemplates::Install();
  HeroTemplates::Install();
  BattleTemplates::Install();
  MapTemplates::Install();
  engine::Canvas::CreateRoot();
  engine::GameObject* camera = engine::GameObject::New("Main Camera");
  // Framed on the ground of the main map where the title places it, so the title shows the map
  // drifting; from the hub on, the camera follows the hero.
  camera->transform().localPosition = {0, 29.5f, -10};
  auto* view = camera->AddComponent<engine::Camera>();
  view->backgroundColor = engine::Color::Hex(0x1A1C2C);  // dungeon dark
  view->orthographicSize = PlayerGenerator::kViewSize;
  engine::GameObject::New("MainController")->AddComponent<MainController>();
}

// A change made since the last refresh (a switch, a potion, a gift day) would otherwise be lost.
// The save lands before the host lets go of the data folder's lock.
void SaveAtQuit() {
  if (MainController::Instance) MainController::Instance->SaveData();
  JsonFileSystem::WaitForSaves();
}

}  // namespace game
