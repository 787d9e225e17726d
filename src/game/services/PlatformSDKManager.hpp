// Stand-in for the store platform; starts its anti-addiction check. It only logs until the platform services land.
#pragma once
#include "engine/core/Component.hpp"

namespace game {

class PlatformSDKManager : public engine::Component {
 public:
  static inline PlatformSDKManager* Instance = nullptr;

  void Awake() override;
  void OnDestroy() override;
  void AntiAddictionInit();
};

}  // namespace game
