#include "game/services/AdSDKManager.hpp"

#include "engine/core/Log.hpp"

namespace game {

void AdSDKManager::Awake() { Instance = this; }

void AdSDKManager::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void AdSDKManager::InitSDK() {
  if (observer) observer();
  engine::Log::Info("AdSDKManager: ad network start requested (no ad service yet)");
}

void AdSDKManager::LoadRewardAd(int type) { engine::Log::Info("AdSDKManager: video for reward {} requested (no ad service yet)", type); }

}  // namespace game
