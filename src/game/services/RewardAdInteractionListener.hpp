// What the service attaches to a shown ad: its interaction listener (which pays a verified reward),
// the play-again view's listener and the play-again controller (both only log; they never pay).
#pragma once
#include <map>
#include <string>

#include "engine/core/Ref.hpp"
#include "game/services/RewardVideoSdk.hpp"

namespace game {

class AdSDKManager;

// The extra information of a reward callback as one line ("" when there is none).
std::string ExtraInfoText(const std::map<std::string, std::string>* extraInfo);

class RewardAdInteractionListener : public ads::IRewardAdInteractionListener {
 public:
  RewardAdInteractionListener(engine::Ref<AdSDKManager> service, int load) : example(std::move(service)), load_(load) {}

  void OnAdShow() override;
  void OnAdVideoBarClick() override;
  void OnAdClose() override;
  void OnVideoSkip() override;
  void OnVideoComplete() override;
  void OnVideoError() override;
  void OnRewardArrived(bool verified, int rewardType, const std::map<std::string, std::string>* extraInfo) override;

  engine::Ref<AdSDKManager> example;

 private:
  int load_;
};

class RewardAgainAdInteractionListener : public ads::IRewardAdInteractionListener {
 public:
  explicit RewardAgainAdInteractionListener(engine::Ref<AdSDKManager> service) : example(std::move(service)) {}

  void OnAdShow() override;
  void OnAdVideoBarClick() override;
  void OnAdClose() override;
  void OnVideoSkip() override;
  void OnVideoComplete() override;
  void OnVideoError() override;
  void OnRewardArrived(bool verified, int rewardType, const std::map<std::string, std::string>* extraInfo) override;

  engine::Ref<AdSDKManager> example;
};

class RewardAdPlayAgainController : public ads::IRewardAdPlayAgainController {
 public:
  void GetPlayAgainCondition(int nextPlayAgainCount, Answer answer) override;
};

}  // namespace game
