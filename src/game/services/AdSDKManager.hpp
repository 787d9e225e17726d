// Stand-in for the rewarded-video ad service; starts the ad network. It only logs until the platform services land.
#pragma once
#include <functional>

#include "engine/core/Component.hpp"

namespace game {

class AdSDKManager : public engine::Component {
 public:
  static inline AdSDKManager* Instance = nullptr;

  void Awake() override;
  void OnDestroy() override;
  void InitSDK();
  // Asks for one rewarded video paying the reward of `type`; the outcome arrives on a later frame.
  void LoadRewardAd(int type);

  // Called at every InitSDK, so that tests can see what stands when it runs.
  static inline std::function<void()> observer;
};

}  // namespace game
