/*
 * Passes the progress of one load to the ad service, tagged with the load's number; errors are
 * only logged.
 */
#include "game/services/RewardVideoAdListener.hpp"

#include "engine/core/GameObject.hpp"
#include "game/services/AdSDKManager.hpp"

namespace game {

void RewardVideoAdListener::OnError(int code, const std::string& message) {
  (void)code;
  AdLogError("OnRewardError:" + message);
}

void RewardVideoAdListener::OnRewardVideoAdLoad(std::shared_ptr<ads::RewardVideoAd> ad) {
  AdLog("OnRewardVideoAdLoad");
  // Without a service nobody would take the ad over, so it is disposed here.
  if (example)
    example->OnAdLoaded(load_, std::move(ad));
  else if (ad)
    ad->Dispose();
}

void RewardVideoAdListener::OnRewardVideoCached() {
  AdLog("OnRewardVideoCached");
  if (example) example->OnAdReady(load_);
}

// Only logs: the overload without an ad already reports readiness, and LocalAdLoader calls both.
void RewardVideoAdListener::OnRewardVideoCached(std::shared_ptr<ads::RewardVideoAd> ad) {
  (void)ad;
  AdLog("OnRewardVideoCached RewardVideoAd ad");
}

}  // namespace game
