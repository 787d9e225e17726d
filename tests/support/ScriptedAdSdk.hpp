// A scripted ad network for tests: every callback waits in a queue until the test delivers it, and
// each load answers as the script says.
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/services/RewardVideoSdk.hpp"

namespace test {

class ScriptedAdSdk : public game::ads::AdSdk {
 public:
  enum class Script {
    LoadError,   // the load fails
    NeverLoads,  // the load never answers
    ShowsOnly,   // the video shows and then the test speaks for it
    Unverified,  // the video plays, the reward arrives unverified, then the close
    Verified,    // the video plays, the reward arrives verified, then the close
  };

  class Ad : public game::ads::RewardVideoAd {
   public:
    explicit Ad(ScriptedAdSdk& sdk) : sdk_(sdk) {}
    void SetRewardAdInteractionListener(std::shared_ptr<game::ads::IRewardAdInteractionListener> l, bool) override {
      listener = std::move(l);
    }
    void SetAgainRewardAdInteractionListener(std::shared_ptr<game::ads::IRewardAdInteractionListener> l,
                                             bool) override {
      again = std::move(l);
    }
    void SetRewardPlayAgainController(std::shared_ptr<game::ads::IRewardAdPlayAgainController> c, bool) override {
      controller = std::move(c);
    }
    void ShowRewardVideoAd() override;
    void Dispose() override { ++disposals; }

    std::shared_ptr<game::ads::IRewardAdInteractionListener> listener, again;
    std::shared_ptr<game::ads::IRewardAdPlayAgainController> controller;
    int shows = 0;
    int disposals = 0;

   private:
    ScriptedAdSdk& sdk_;
  };

  class Loader : public game::ads::AdLoader {
   public:
    explicit Loader(ScriptedAdSdk& sdk) : sdk_(sdk) {}
    void LoadRewardVideoAd(const game::ads::AdSlot& slot, std::shared_ptr<game::ads::IRewardVideoAdListener> l,
                           bool) override;

   private:
    ScriptedAdSdk& sdk_;
  };

  void Init(const game::ads::SdkConfig& c) override { config = c; }
  void Start(StartCallback callback) override {
    Later([callback] { callback(false, "scripted start failure"); });
  }
  std::shared_ptr<game::ads::AdLoader> CreateAdNative() override { return std::make_shared<Loader>(*this); }

  void Later(std::function<void()> fn) { queue_.push_back(std::move(fn)); }
  // Runs the queued callbacks, and those they queue, until none is left.
  void Deliver() {
    while (!queue_.empty()) {
      auto batch = std::move(queue_);
      queue_.clear();
      for (auto& fn : batch) fn();
    }
  }

  Script script = Script::Verified;
  game::ads::SdkConfig config;
  std::vector<game::ads::AdSlot> slots;
  std::vector<std::shared_ptr<Ad>> ads;  // every loaded ad, in load order

 private:
  std::vector<std::function<void()>> queue_;
};

inline void ScriptedAdSdk::Loader::LoadRewardVideoAd(const game::ads::AdSlot& slot,
                                                     std::shared_ptr<game::ads::IRewardVideoAdListener> l, bool) {
  sdk_.slots.push_back(slot);
  switch (sdk_.script) {
    case Script::LoadError: sdk_.Later([l] { l->OnError(40001, "no fill"); }); return;
    case Script::NeverLoads: return;
    default: break;
  }
  auto ad = std::make_shared<Ad>(sdk_);
  sdk_.ads.push_back(ad);
  sdk_.Later([l, ad] {
    l->OnRewardVideoAdLoad(ad);
    l->OnRewardVideoCached();
    l->OnRewardVideoCached(ad);
  });
}

inline void ScriptedAdSdk::Ad::ShowRewardVideoAd() {
  ++shows;
  Script script = sdk_.script;
  sdk_.Later([this, script] {
    listener->OnAdShow();
    if (script == Script::ShowsOnly) return;
    static const std::map<std::string, std::string> extra = {{"source", "scripted"}};
    listener->OnVideoComplete();
    listener->OnRewardArrived(script == Script::Verified, 3, &extra);
    listener->OnAdClose();
  });
}

}  // namespace test
