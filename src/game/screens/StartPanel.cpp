/*
 * Puts the pooled main map behind the title and, on a click, hands that same map and its
 * controller to the hub. Init must run first, as it fills the two references StartGame passes on.
 */
#include "game/screens/StartPanel.hpp"

#include "engine/app/Engine.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/PanelManager.hpp"
#include "game/battle/Map.hpp"
#include "game/battle/ObjectPool.hpp"
#include "game/screens/hub/MainPanel.hpp"
#include "game/services/PlatformSDKManager.hpp"

namespace game {

namespace {

constexpr float kDriftX = -50;
constexpr float kDriftSeconds = 350;
constexpr float kDriftDelay = 0.5f;

}  // namespace

void StartPanel::Init() {
  ObjectPool* pool = ObjectPool::Instance;
  engine::GameObject* map = pool->GetObject("MainMap", pool->pools, false);
  map->transform().localPosition = {0, 30, 0};
  map->SetActive(true);
  // From x 0 the map moves to -50 over 350 seconds after a half-second delay, then back, without
  // end.
  engine::Tweens::LocalMoveX(map->transform(), kDriftX, kDriftSeconds)
      .SetDelay(kDriftDelay)
      .SetLoops(-1, engine::LoopType::Yoyo);
  map_ = map;
  mapController_ = map->GetComponent<Map>();
  StartBtn->onClick.AddListener([this] { StartGame(); });
}

// The hub's whole creation (with the ad network's start) runs inside Open, before the title
// closes and before the store platform's check starts.
void StartPanel::StartGame() {
  // The drift has no end of its own, so it is stopped before the hub takes over the map.
  if (map_) engine::Tweens::Kill(map_->transform(), false);
  auto hub = std::make_shared<MainPanelData>();
  hub->Map = map_;
  hub->MapController = mapController_;
  // The title closes only once the hub is open; on failure it stays and the error is reported.
  if (!engine::PanelManager::Open<MainPanel>(hub)) {
    engine::Engine::Current().Fail("the hub (MainPanel) cannot be built: " + engine::PanelManager::LastError());
    return;
  }
  CloseSelf();
  if (PlatformSDKManager::Instance) PlatformSDKManager::Instance->AntiAddictionInit();
}

}  // namespace game
