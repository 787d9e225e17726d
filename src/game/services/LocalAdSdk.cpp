/*
 * Plays a rewarded video on this machine, as an overlay panel, and reports what happens to it as
 * an ad network would. A loader hands out an ad bound to the component. Showing that ad opens the
 * panel, whose watched, skipped and closed hooks lead back to the ad and from there to its
 * interaction listener. Nearly everything the game hears goes through one queue, filled by Post
 * and drained by Update, so the component has to keep updating for callbacks to arrive.
 */
#include "game/services/LocalAdSdk.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Time.hpp"
#include "engine/ui/PanelManager.hpp"
#include "game/screens/AdVideoPanel.hpp"
#include "game/services/AdSDKManager.hpp"

namespace game {

namespace {

class LocalAdLoader : public ads::AdLoader {
 public:
  explicit LocalAdLoader(engine::Ref<LocalAdSdk> sdk) : sdk_(std::move(sdk)) {}

  void LoadRewardVideoAd(const ads::AdSlot& slot, std::shared_ptr<ads::IRewardVideoAdListener> listener,
                         bool) override {
    // A null listener or a missing component ends the load silently, with no OnError.
    if (!sdk_ || !listener) return;
    AdLog("local network loads a video for slot " + slot.slotId);
    auto ad = std::make_shared<LocalRewardVideoAd>(sdk_);
    // The queued call owns the ad until it runs; afterwards the ad lives on only if the listener
    // has kept it. Load comes before cached, so the ad is known by the time it is reported ready.
    sdk_->Post([listener, ad] {
      listener->OnRewardVideoAdLoad(ad);
      listener->OnRewardVideoCached();
      listener->OnRewardVideoCached(ad);
    });
  }

 private:
  engine::Ref<LocalAdSdk> sdk_;
};

}  // namespace

void LocalAdSdk::Init(const ads::SdkConfig& config) {
  // The mediation text is the network's own secret: only the app id is logged.
  AdLog("local network for app " + config.appId);
}

void LocalAdSdk::Start(StartCallback callback) {
  Post([callback] {
    if (callback) callback(true, "local network ready");
  });
}

std::shared_ptr<ads::AdLoader> LocalAdSdk::CreateAdNative() {
  return std::make_shared<LocalAdLoader>(engine::Ref<LocalAdSdk>(this));
}

// The frame number is stored so that Update can tell calls of this frame from older ones.
void LocalAdSdk::Post(std::function<void()> fn) { pending_.push_back({engine::Time::frameCount, std::move(fn)}); }

void LocalAdSdk::Update() {
  std::vector<std::function<void()>> due;
  std::erase_if(pending_, [&](Pending& p) {
    // A call posted in frame 10 stays while the count is 10 and runs in the first Update that sees
    // 11 or more.
    if (p.frame >= engine::Time::frameCount) return false;
    due.push_back(std::move(p.fn));
    return true;
  });
  // Runs only after the queue has been sorted out, because a callback may Post again and so change
  // pending_.
  for (auto& fn : due) fn();
}

void LocalAdSdk::Play(const std::shared_ptr<LocalRewardVideoAd>& ad) {
  playing_ = ad;
  auto data = std::make_shared<AdVideoPanelData>();
  data->rewardName = rewardName ? rewardName() : "";
  // The panel's hooks hold the ad weakly, so an open overlay does not keep it alive; once the ad
  // is gone they do nothing.
  std::weak_ptr<LocalRewardVideoAd> weak = ad;
  data->onWatched = [weak] {
    if (auto a = weak.lock()) a->Watched();
  };
  data->onSkipped = [weak] {
    if (auto a = weak.lock()) a->Skipped();
  };
  data->onClosed = [weak] {
    if (auto a = weak.lock()) a->Closed();
  };
  engine::PanelManager::Open<AdVideoPanel>(data);
}

void LocalAdSdk::Stop(const LocalRewardVideoAd* ad) {
  // Disposing an ad that is not the one playing must leave the other ad's overlay open. An expired
  // playing_ yields null and matches no ad either.
  if (playing_.lock().get() != ad) return;
  playing_.reset();
  engine::PanelManager::Close<AdVideoPanel>();
}

void LocalRewardVideoAd::ShowRewardVideoAd() {
  if (disposed_ || !sdk_) return;
  // shared_from_this needs an ad owned by a shared_ptr, as the loader creates it.
  sdk_->Play(shared_from_this());
  Report([](ads::IRewardAdInteractionListener& l) { l.OnAdShow(); });
}

void LocalRewardVideoAd::Dispose() {
  if (disposed_) return;
  disposed_ = true;
  if (sdk_) sdk_->Stop(this);
}

// Both calls travel in one report, so completion comes before the reward, and a Dispose made
// during the first does not hold back the second.
void LocalRewardVideoAd::Watched() {
  Report([](ads::IRewardAdInteractionListener& l) {
    l.OnVideoComplete();
    l.OnRewardArrived(true, 0, nullptr);
  });
}

void LocalRewardVideoAd::Skipped() {
  Report([](ads::IRewardAdInteractionListener& l) {
    l.OnVideoSkip();
    l.OnAdClose();
  });
}

void LocalRewardVideoAd::Closed() {
  Report([](ads::IRewardAdInteractionListener& l) { l.OnAdClose(); });
}

void LocalRewardVideoAd::Report(std::function<void(ads::IRewardAdInteractionListener&)> call) {
  if (!sdk_) return;
  std::weak_ptr<LocalRewardVideoAd> weak = weak_from_this();
  sdk_->Post([weak, call = std::move(call)] {
    auto ad = weak.lock();
    // Checked at delivery, not when queued: a Dispose in between drops the report, and the
    // listener used is the one set by then.
    if (ad && !ad->disposed_ && ad->listener_) call(*ad->listener_);
  });
}

}  // namespace game
