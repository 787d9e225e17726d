// Stand-in for the store platform; starts its anti-addiction check. It only logs until the platform services land.
#pragma once
#include <functional>

#include "engine/core/Component.hpp"

namespace game {

class PlatformSDKManager : public engine::Component {
 public:
  static inline PlatformSDKManager* Instance = nullptr;

  void Awake() override;
  void OnDestroy() override;
  void AntiAddictionInit();

  // Called at every AntiAddictionInit, so that tests can see what stands when it runs.
  static inline std::function<void()> observer;
};

}  // namespace game
