// The ad network of this machine: a placeholder video played as the overlay AdVideoPanel (the
// reward's name and a 5 s countdown; skipping ends it without a reward). Every callback reaches the
// game from this component's Update on a later frame, never inside the call that caused it.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/Ref.hpp"
#include "game/services/RewardVideoSdk.hpp"

namespace game {

class LocalRewardVideoAd;

class LocalAdSdk : public engine::Component, public ads::AdSdk {
 public:
  std::function<std::string()> rewardName;  // what the overlay says the video pays

  void Init(const ads::SdkConfig& config) override;
  void Start(StartCallback callback) override;
  std::shared_ptr<ads::AdLoader> CreateAdNative() override;
  void Update() override;

  // Runs fn from the first Update of a later frame.
  void Post(std::function<void()> fn);
  void Play(const std::shared_ptr<LocalRewardVideoAd>& ad);
  // Takes the overlay down when it is playing this ad.
  void Stop(const LocalRewardVideoAd* ad);

 private:
  struct Pending {
    int frame;
    std::function<void()> fn;
  };
  std::vector<Pending> pending_;
  std::weak_ptr<LocalRewardVideoAd> playing_;
};

class LocalRewardVideoAd : public ads::RewardVideoAd, public std::enable_shared_from_this<LocalRewardVideoAd> {
 public:
  explicit LocalRewardVideoAd(engine::Ref<LocalAdSdk> sdk) : sdk_(std::move(sdk)) {}

  void SetRewardAdInteractionListener(std::shared_ptr<ads::IRewardAdInteractionListener> l, bool) override {
    listener_ = std::move(l);
  }
  void SetAgainRewardAdInteractionListener(std::shared_ptr<ads::IRewardAdInteractionListener> l, bool) override {
    again_ = std::move(l);
  }
  void SetRewardPlayAgainController(std::shared_ptr<ads::IRewardAdPlayAgainController> c, bool) override {
    controller_ = std::move(c);
  }
  void ShowRewardVideoAd() override;
  void Dispose() override;
  bool disposed() const { return disposed_; }

  // What the overlay reports.
  void Watched();
  void Skipped();
  void Closed();

 private:
  // Delivers to the interaction listener on a later frame, unless the ad is disposed by then.
  void Report(std::function<void(ads::IRewardAdInteractionListener&)> call);

  engine::Ref<LocalAdSdk> sdk_;
  std::shared_ptr<ads::IRewardAdInteractionListener> listener_, again_;
  std::shared_ptr<ads::IRewardAdPlayAgainController> controller_;
  bool disposed_ = false;
};

}  // namespace game
