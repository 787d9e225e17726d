#include "game/services/PlatformSDKManager.hpp"

#include "engine/core/Log.hpp"

namespace game {

void PlatformSDKManager::Awake() { Instance = this; }

void PlatformSDKManager::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void PlatformSDKManager::AntiAddictionInit() {
  if (observer) observer();
  engine::Log::Info("PlatformSDKManager: anti-addiction check requested (no store platform yet)");
}

}  // namespace game
