/*
 * Starts the store SDK and keeps its anti-addiction check going until an age is known. Awake
 * chooses the SDK and reads the ids, so it comes before AntiAddictionInit, which registers the
 * callback and starts the check. Each answer goes to OnAntiAddictionResult, which either schedules
 * another start through RestartLater or settles the age and opens the notice for minors.
 */
#include "game/services/PlatformSDKManager.hpp"

#include <algorithm>
#include <exception>

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Ref.hpp"
#include "engine/io/Settings.hpp"
#include "engine/ui/PanelManager.hpp"
#include "game/core/MainController.hpp"
#include "game/screens/ShiMingPanel.hpp"
#include "game/services/LocalStoreSdk.hpp"
#include "game/ui/GameRecord.hpp"

namespace game {

namespace {

// Runs one step of the SDK; an error in it ends that step and is only logged.
template <class F>
void Protected(const char* step, F&& f) {
  // Nothing is thrown on to the caller, so the steps after a failed one still run: a failed init
  // is still followed by the start-up call.
  try {
    f();
  } catch (const std::exception& e) {
    engine::Log::Error("{} failed: {}", step, e.what());
  } catch (...) {
    engine::Log::Error("{} failed", step);
  }
}

// Read at every start, so a delayed restart uses the id of that moment.
std::string PlayerId() { return HasController() ? Controller().mainData->id : std::string(); }

}  // namespace

PlatformSDKManager::~PlatformSDKManager() {
  if (Instance == this) Instance = nullptr;
}

void PlatformSDKManager::Awake() {
  if (!Instance) Instance = this;
  platformGameId = engine::Settings::String("storeClientId");
  platformGameToken = engine::Settings::String("storeClientToken");
  if (sdkOverride) sdk_ = sdkOverride.get();
  else sdk_ = gameObject().AddComponent<LocalStoreSdk>();
}

void PlatformSDKManager::OnDestroy() {
  if (Instance == this) Instance = nullptr;
}

void PlatformSDKManager::AntiAddictionInit() {
  if (observer) observer();
  PlatformBootstrapInit();
  smConfig = {platformGameId, platformUseLogin, false};
  // The SDK may answer after this component is gone, so the callback tests its Ref before using
  // it.
  engine::Ref<PlatformSDKManager> self(this);
  smCallback = [self](int code, const std::string& message) {
    if (self) self->OnAntiAddictionResult(code, message);
  };
  Protected("anti-addiction init", [this] { sdk_->AntiAddictionInit(smConfig, smCallback); });
  engine::Log::Info("防沉迷开始");
  AntiaddictionStartup(PlayerId());
}

void PlatformSDKManager::PlatformBootstrapInit() {
  store::BootstrapConfig config{platformGameId, platformGameToken, engine::Settings::String("storeServerUrl"),
                                store::Region::MainlandChina};
  Protected("store platform start", [&] { sdk_->BootstrapInit(config); });
}

void PlatformSDKManager::AntiaddictionStartup(const std::string& id) {
  Protected("anti-addiction start-up", [&] { sdk_->AntiAddictionStartup(id); });
}

void PlatformSDKManager::OnAntiAddictionResult(int code, const std::string& message) {
  engine::Log::Debug("code: {} error Message: {}", code, message);
  if (code == store::StoreSdk::kRealNameStopped) {
    RestartLater();
    return;
  }
  // Starts as unknown, so a read that throws leads to a restart like a missing age.
  int age = store::StoreSdk::kUnknownAge;
  Protected("age range read", [&] { age = sdk_->CurrentAgeRange(); });
  engine::Log::Debug("###age:{}", age);
  if (age == store::StoreSdk::kUnknownAge) {
    RestartLater();
    return;
  }
  // A known age ends the run of failures, so the next restart waits 1 s again.
  restartDelay_ = kFirstRestartSeconds;
  // 17 opens the notice, 18 does not.
  if (age > 17) return;
  engine::PanelManager::Open<ShiMingPanel>();
}

void PlatformSDKManager::RestartLater() {
  if (restartPending_) return;
  restartPending_ = true;
  // Copied before doubling, so waits in a row are 1, 2, 4, 8, 16, 32 and then 60 s.
  float delay = restartDelay_;
  restartDelay_ = std::min(restartDelay_ * 2, kMaxRestartSeconds);
  engine::Log::Info("anti-addiction check starts again in {} s", delay);
  Invoke(delay, [this] {
    // Cleared before the start-up call, so an answer given inside that call can schedule the next
    // restart.
    restartPending_ = false;
    AntiaddictionStartup(PlayerId());
  });
}

}  // namespace game
