/*
 * Turns the callbacks of a shown ad into log lines and passes two of them on to the ad service:
 * the closing and a verified reward. The play-again listener logs the same events without telling
 * the service, so a repeated video pays nothing here. The play-again controller answers the
 * question whether another video may be offered.
 */
#include "game/services/RewardAdInteractionListener.hpp"

#include "engine/core/GameObject.hpp"
#include "game/services/AdSDKManager.hpp"

namespace game {

namespace {

// A verified reward of type 0 without extra information gives "OnRewardArrived verify:True
// rewardType:0 extraInfo: ".
std::string RewardLine(std::string_view head, bool verified, int rewardType, std::string_view extraSeparator,
                       const std::map<std::string, std::string>* extraInfo) {
  return std::string(head) + (verified ? "True" : "False") + " rewardType:" + std::to_string(rewardType) +
         std::string(extraSeparator) + ExtraInfoText(extraInfo);
}

}  // namespace

std::string ExtraInfoText(const std::map<std::string, std::string>* extraInfo) {
  std::string text;
  if (!extraInfo) return text;
  // The separator is chosen while text is still empty for the first pair; a=1 and b=2 give "a=1,
  // b=2", in the map's key order.
  for (const auto& [key, value] : *extraInfo) text += (text.empty() ? "" : ", ") + key + "=" + value;
  return text;
}

void RewardAdInteractionListener::OnAdShow() { AdLog("rewardVideoAd show"); }
void RewardAdInteractionListener::OnAdVideoBarClick() { AdLog("rewardVideoAd bar click"); }
void RewardAdInteractionListener::OnVideoSkip() { AdLog("rewardVideoAd skip"); }
void RewardAdInteractionListener::OnVideoComplete() { AdLog("express rewardVideoAd complete"); }
void RewardAdInteractionListener::OnVideoError() { AdLogError("rewardVideoAd error"); }

void RewardAdInteractionListener::OnAdClose() {
  AdLog("rewardVideoAd close");
  // load_ tells the service which load the call belongs to; the service may be gone by now, hence
  // the check.
  if (example) example->OnAdClosed(load_);
}

void RewardAdInteractionListener::OnRewardArrived(bool verified, int rewardType,
                                                  const std::map<std::string, std::string>* extraInfo) {
  AdLog(RewardLine("OnRewardArrived verify:", verified, rewardType, " extraInfo: ", extraInfo));
  // An unverified reward ends at the log line above and never reaches the service.
  if (verified && example) example->OnVerifiedReward(load_);
}

void RewardAgainAdInteractionListener::OnAdShow() { AdLog("again rewardVideoAd show"); }
void RewardAgainAdInteractionListener::OnAdVideoBarClick() { AdLog("again rewardVideoAd bar click"); }
void RewardAgainAdInteractionListener::OnAdClose() { AdLog("OnAdClose"); }
void RewardAgainAdInteractionListener::OnVideoSkip() { AdLog("again rewardVideoAd skip"); }
void RewardAgainAdInteractionListener::OnVideoComplete() { AdLog("again rewardVideoAd complete"); }
void RewardAgainAdInteractionListener::OnVideoError() { AdLogError("again rewardVideoAd error"); }

void RewardAgainAdInteractionListener::OnRewardArrived(bool verified, int rewardType,
                                                       const std::map<std::string, std::string>* extraInfo) {
  AdLog(RewardLine("again OnRewardArrived verify:", verified, rewardType, " extraInfo:", extraInfo));
}

void RewardAdPlayAgainController::GetPlayAgainCondition(int nextPlayAgainCount, Answer answer) {
  AdLog("Reward GetPlayAgainCondition");
  // Always allows the next video; a count of 2 is answered with the amount "2个". An empty answer
  // function is skipped, as calling it would throw.
  if (answer) answer(true, "金币", std::to_string(nextPlayAgainCount) + "个");
}

}  // namespace game
