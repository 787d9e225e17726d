// What the game uses of a rewarded-video ad network: start-up configuration, a loader for one
// rewarded video per slot, the loaded ad handle and the listener callbacks. The game ships a local
// stand-in (LocalAdSdk); tests drive scripted fakes of the same interface.
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace game::ads {

struct UserSegment {
  int age = 0;
  std::string gender, channel, subChannel, userId, userValueGroup;
  std::map<std::string, std::string> customInfos;
};

struct MediationConfig {
  std::string localConfig;  // enciphered text that only the ad network reads; never logged
  UserSegment segment;
};

struct PrivacyConfig {
  bool canUsePhoneState = false;
  bool canUseLocation = false;
  double latitude = 0, longitude = 0;
  bool canUseOaid = false, limitPersonalAds = false, programmaticRecommend = false, forbidDeviceId = false;
};

struct SdkConfig {
  std::string appId, appName;
  bool useMediation = false;
  bool debug = false;
  MediationConfig mediation;
  PrivacyConfig privacy;
};

enum class Orientation { Horizontal, Vertical };

struct MediationSlot {
  std::vector<std::pair<std::string, std::string>> extras;
  std::string scenarioId;
  bool bidNotify = false;
  bool useSurfaceView = false;
};

struct AdSlot {
  std::string slotId, userId;
  Orientation orientation = Orientation::Horizontal;
  std::string mediaExtra;
  MediationSlot mediation;
};

// Callbacks of a shown ad (or of a play-again view offered after it).
class IRewardAdInteractionListener {
 public:
  virtual ~IRewardAdInteractionListener() = default;
  virtual void OnAdShow() = 0;
  virtual void OnAdVideoBarClick() = 0;
  virtual void OnAdClose() = 0;
  virtual void OnVideoSkip() = 0;
  virtual void OnVideoComplete() = 0;
  virtual void OnVideoError() = 0;
  // extraInfo is null when the network sends none.
  virtual void OnRewardArrived(bool verified, int rewardType, const std::map<std::string, std::string>* extraInfo) = 0;
};

// Asked whether a further (play-again) video may be offered; answers allowed, reward name, amount.
class IRewardAdPlayAgainController {
 public:
  using Answer = std::function<void(bool allowed, const std::string& rewardName, const std::string& rewardAmount)>;
  virtual ~IRewardAdPlayAgainController() = default;
  virtual void GetPlayAgainCondition(int nextPlayAgainCount, Answer answer) = 0;
};

// One loaded rewarded video.
class RewardVideoAd {
 public:
  virtual ~RewardVideoAd() = default;
  virtual void SetRewardAdInteractionListener(std::shared_ptr<IRewardAdInteractionListener> l, bool onMainThread) = 0;
  virtual void SetAgainRewardAdInteractionListener(std::shared_ptr<IRewardAdInteractionListener> l,
                                                   bool onMainThread) = 0;
  virtual void SetRewardPlayAgainController(std::shared_ptr<IRewardAdPlayAgainController> c, bool onMainThread) = 0;
  virtual void ShowRewardVideoAd() = 0;
  // Releases the ad; a disposed ad reports nothing more.
  virtual void Dispose() = 0;
};

// Callbacks of one load.
class IRewardVideoAdListener {
 public:
  virtual ~IRewardVideoAdListener() = default;
  virtual void OnError(int code, const std::string& message) = 0;
  virtual void OnRewardVideoAdLoad(std::shared_ptr<RewardVideoAd> ad) = 0;
  virtual void OnRewardVideoCached() = 0;
  virtual void OnRewardVideoCached(std::shared_ptr<RewardVideoAd> ad) = 0;
};

class AdLoader {
 public:
  virtual ~AdLoader() = default;
  virtual void LoadRewardVideoAd(const AdSlot& slot, std::shared_ptr<IRewardVideoAdListener> listener,
                                 bool onMainThread) = 0;
};

class AdSdk {
 public:
  using StartCallback = std::function<void(bool success, const std::string& message)>;
  virtual ~AdSdk() = default;
  virtual void Init(const SdkConfig& config) = 0;
  virtual void Start(StartCallback callback) = 0;
  virtual std::shared_ptr<AdLoader> CreateAdNative() = 0;
};

}  // namespace game::ads
