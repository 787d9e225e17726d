// The rewarded-video ad service: loads and shows a video through the ad network and, when the network
// reports a verified reward, lowers the daily ad allowance and pays the pending type's row of
// AdRewards. Every caller reaches it through AdSDKManager::Instance.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Component.hpp"
#include "game/services/AdRequest.hpp"
#include "game/services/RewardVideoSdk.hpp"

namespace game {

class AdSDKManager : public engine::Component {
 public:
  static inline AdSDKManager* Instance = nullptr;
  // The network the next service talks to instead of the local stand-in (tests set scripted fakes).
  static inline std::shared_ptr<ads::AdSdk> sdkOverride;
  // Called at every InitSDK, so that tests can see what stands when it runs.
  static inline std::function<void()> observer;

  std::shared_ptr<ads::RewardVideoAd> rewardAd;  // the ad whose loading finished, until it closes
  AdRequest type = AdRequest::TimeGiftWeapon;   // the pending ad request type

  void Awake() override;
  void OnDestroy() override;

  void InitSDK();
  ads::MediationConfig GetMediationConfig() const;
  ads::PrivacyConfig GetPrivacyConfiguration() const;
  void SdkInitCallback(bool success, const std::string& message);
  // Asks for one rewarded video paying the reward of `type`; the outcome arrives on a later frame.
  void LoadRewardAd(AdRequest type);
  void ShowRewardAd();

  // What the listeners report, each for the load it was made for. A load is superseded by the next
  // LoadRewardAd: its ad is disposed, never shown, and pays nothing.
  bool IsCurrentLoad(int load) const { return load == load_; }
  void OnAdLoaded(int load, std::shared_ptr<ads::RewardVideoAd> ad);
  void OnAdReady(int load);
  void OnAdClosed(int load);
  void OnVerifiedReward(int load);

  // The developer log tag that starts the service's lines.
  static std::string LogTag();

 private:
  ads::AdSlot MakeSlot() const;
  void DisposeAd();

  ads::AdSdk* sdk_ = nullptr;  // the override, or the stand-in component beside this one
  int load_ = 0;               // number of the latest load
  int shownLoad_ = 0;          // the load whose ad was last shown
  int paidLoad_ = 0;           // the load whose video last paid
};

// A line of the service's developer log, after its tag.
void AdLog(std::string_view text);
void AdLogError(std::string_view text);

}  // namespace game
