/*
 * Carries one rewarded video from request to payout. Awake picks the network, so it has to run
 * before InitSDK or LoadRewardAd. Each LoadRewardAd takes a new load number, which its listeners
 * hand back with every report; the ad is kept when loaded, shown when ready, paid when verified
 * and disposed when closed. There is one pending type and one kept ad, and the number stops
 * reports of an earlier load from touching those of the latest.
 */
#include "game/services/AdSDKManager.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/io/Settings.hpp"
#include "game/core/MainController.hpp"
#include "game/core/SafeMath.hpp"
#include "game/screens/TipMessage.hpp"
#include "game/services/AdRewards.hpp"
#include "game/services/LocalAdSdk.hpp"
#include "game/services/RewardAdInteractionListener.hpp"
#include "game/services/RewardVideoAdListener.hpp"
#include "game/ui/GameRecord.hpp"

namespace game {

void AdLog(std::string_view text) { engine::Log::Info("{} {}", AdSDKManager::LogTag(), text); }

void AdLogError(std::string_view text) { engine::Log::Error("{} {}", AdSDKManager::LogTag(), text); }

namespace {

// Null, with an error logged, when there is no controller or no save data; callers then stop
// before changing anything.
MainData* PayableRecord() {
  MainData* record = HasController() ? Controller().mainData.get() : nullptr;
  if (!record) AdLogError("no save record to pay a video into");
  return record;
}

}  // namespace

std::string AdSDKManager::LogTag() {
  std::string tag = engine::Settings::String("adLogTag");
  return tag.empty() ? "AdSDKManager" : tag;
}

void AdSDKManager::Awake() {
  // The newest component takes over Instance, and OnDestroy clears it only if it is still this
  // one, so an older component going later leaves the newer in place.
  Instance = this;
  if (sdkOverride) {
    sdk_ = sdkOverride.get();
    return;
  }
  LocalAdSdk* local = gameObject().AddComponent<LocalAdSdk>();
  // The type is read when the name is asked for, not here, so the overlay names the request
  // pending at that moment.
  local->rewardName = [this] { return AdRewards::Name(type); };
  sdk_ = local;
}

void AdSDKManager::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void AdSDKManager::InitSDK() {
  if (observer) observer();
  ads::SdkConfig config;
  config.appId = engine::Settings::String("adAppId");
  config.appName = "APP测试媒体";
  config.useMediation = true;
  config.debug = false;
  config.mediation = GetMediationConfig();
  config.privacy = GetPrivacyConfiguration();
  sdk_->Init(config);
  // The start-up answer may come after this component is gone, so the callback holds a Ref and
  // tests it first.
  engine::Ref<AdSDKManager> self(this);
  sdk_->Start([self](bool success, const std::string& message) {
    if (self) self->SdkInitCallback(success, message);
  });
}

ads::MediationConfig AdSDKManager::GetMediationConfig() const {
  ads::MediationConfig m;
  m.localConfig = engine::Settings::String("adMediationConfig");
  m.segment.age = 18;
  m.segment.gender = "male";
  m.segment.channel = "channel-sample";
  m.segment.subChannel = "sub-channel-sample";
  m.segment.userId = "user-sample";
  m.segment.userValueGroup = "value-group-sample";
  m.segment.customInfos = {{"customKey", "customValue"}};
  return m;
}

// Only the coordinates are set; every permission flag keeps its default of false.
ads::PrivacyConfig AdSDKManager::GetPrivacyConfiguration() const {
  ads::PrivacyConfig p;
  p.latitude = 39.4;
  p.longitude = 115.7;
  return p;
}

void AdSDKManager::SdkInitCallback(bool success, const std::string& message) {
  AdLog(std::string("sdk初始化结束：success: ") + (success ? "True" : "False") + ", message: " + message);
}

void AdSDKManager::LoadRewardAd(AdRequest t) {
  MainData* record = PayableRecord();
  if (!record) return;
  // An allowance of 0 still loads a video. Paying it brings the count to -1, and from then on
  // requests are refused.
  if (record->guanggaoNumber < 0) {
    TipMessage::Show("今日广告次数上限");
    return;
  }
  // Set only after the allowance check, so a refused request leaves the pending type as it was.
  type = t;
  TipMessage::Show("正在加载广告");
  DisposeAd();
  // The number must rise before the listener is made, because the listener carries it. From here
  // on, reports of earlier loads are stale.
  ++load_;
  sdk_->CreateAdNative()->LoadRewardVideoAd(MakeSlot(), std::make_shared<RewardVideoAdListener>(engine::Ref<AdSDKManager>(this), load_), true);
}

ads::AdSlot AdSDKManager::MakeSlot() const {
  ads::AdSlot slot;
  slot.slotId = engine::Settings::String("adSlotId");
  slot.userId = Record().id;
  slot.orientation = ads::Orientation::Horizontal;
  slot.mediaExtra = "media_extra";
  slot.mediation.extras = {{"rewardKey1", "reward-sample-1"}, {"rewardKey2", "reward-sample-2"}};
  slot.mediation.scenarioId = "reward-m-scenarioId";
  slot.mediation.bidNotify = true;
  slot.mediation.useSurfaceView = false;
  return slot;
}

void AdSDKManager::DisposeAd() {
  if (rewardAd) rewardAd->Dispose();
  rewardAd.reset();
}

void AdSDKManager::OnAdLoaded(int load, std::shared_ptr<ads::RewardVideoAd> ad) {
  // Nothing else here keeps a late ad, so it is released on the spot.
  if (!IsCurrentLoad(load)) {
    AdLog("superseded load: its ad is disposed");
    if (ad) ad->Dispose();
    return;
  }
  DisposeAd();
  rewardAd = std::move(ad);
}

void AdSDKManager::OnAdReady(int load) {
  // The listener interface has two cached callbacks, so readiness may be reported twice for one
  // load; shownLoad_ lets the ad be shown once.
  if (!IsCurrentLoad(load) || shownLoad_ == load) return;
  ShowRewardAd();
}

void AdSDKManager::ShowRewardAd() {
  if (!rewardAd) {
    AdLogError("请先加载广告");
    return;
  }
  // Marked only when an ad exists, so a ready report that came too early does not use up the
  // load's one showing.
  shownLoad_ = load_;
  engine::Ref<AdSDKManager> self(this);
  rewardAd->SetRewardAdInteractionListener(std::make_shared<RewardAdInteractionListener>(self, load_), true);
  rewardAd->SetAgainRewardAdInteractionListener(std::make_shared<RewardAgainAdInteractionListener>(self), true);
  rewardAd->SetRewardPlayAgainController(std::make_shared<RewardAdPlayAgainController>(), true);
  rewardAd->ShowRewardVideoAd();
}

void AdSDKManager::OnAdClosed(int load) {
  // Closing leaves load_ unchanged, so a verified reward that arrives after the close still pays.
  if (IsCurrentLoad(load)) DisposeAd();
}

void AdSDKManager::OnVerifiedReward(int load) {
  if (!IsCurrentLoad(load) || paidLoad_ == load) {
    AdLog("reward of a superseded or already paid video: nothing granted");
    return;
  }
  // Marked before the due check, so a repeated report is dropped even if the first granted
  // nothing. With load 3 paid, a second report for 3 stops above.
  paidLoad_ = load;
  engine::Log::Info("播放完成发放奖励:{}", AdNumber(type));
  if (!AdRewards::IsDue(type)) {
    AdLogError("request type " + std::to_string(AdNumber(type)) + " has no reward due: nothing granted");
    return;
  }
  MainData* record = PayableRecord();
  if (!record) return;
  // Lowered before Grant, because the payout's own save then stores the new count as well.
  record->guanggaoNumber = SatAdd(record->guanggaoNumber, -1);
  AdRewards::Grant(type);
  TipMessage::Show("奖励发放");
}

}  // namespace game
