// The load callbacks of one rewarded-video load: keeps the loaded ad and shows it once it is ready.
#pragma once
#include <memory>
#include <string>

#include "engine/core/Ref.hpp"
#include "game/services/RewardVideoSdk.hpp"

namespace game {

class AdSDKManager;

class RewardVideoAdListener : public ads::IRewardVideoAdListener {
 public:
  RewardVideoAdListener(engine::Ref<AdSDKManager> service, int load) : example(std::move(service)), load_(load) {}

  void OnError(int code, const std::string& message) override;
  void OnRewardVideoAdLoad(std::shared_ptr<ads::RewardVideoAd> ad) override;
  void OnRewardVideoCached() override;
  void OnRewardVideoCached(std::shared_ptr<ads::RewardVideoAd> ad) override;

  engine::Ref<AdSDKManager> example;

 private:
  int load_;
};

}  // namespace game
