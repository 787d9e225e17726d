// The store platform: starts its SDK and runs its anti-addiction check for the player id, which
// starts again while the real-name verification is unfinished or no age is known, and shows a
// minor the real-name notice ShiMingPanel.
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.hpp"
#include "game/services/StoreSdk.hpp"

namespace game {

class PlatformSDKManager : public engine::Component {
 public:
  static inline PlatformSDKManager* Instance = nullptr;
  // The SDK the next component talks to instead of the local stand-in (tests set scripted fakes).
  static inline std::shared_ptr<store::StoreSdk> sdkOverride;
  // Called at every AntiAddictionInit, so that tests can see what stands when it runs.
  static inline std::function<void()> observer;
  // A check that has to start again waits this long, twice as long each time in a row, up to the cap.
  static constexpr float kFirstRestartSeconds = 1;
  static constexpr float kMaxRestartSeconds = 60;

  std::string platformGameId;     // the setting storeClientId
  std::string platformGameToken;  // the setting storeClientToken; never logged
  bool platformUseLogin = true;
  store::AntiAddictionConfig smConfig;
  store::AntiAddictionCallback smCallback;

  // Instance keeps the first component; it is cleared when that one goes, also at shutdown.
  ~PlatformSDKManager() override;
  void Awake() override;
  void OnDestroy() override;

  // Starts the SDK and the check; once per run, from the title's start button.
  void AntiAddictionInit();
  void PlatformBootstrapInit();
  void AntiaddictionStartup(const std::string& id);
  void OnAntiAddictionResult(int code, const std::string& message);

  bool restartPending() const { return restartPending_; }
  float restartDelay() const { return restartDelay_; }  // the wait of the next restart

 private:
  // Starts the check again on a later frame, never inside the callback; one restart waits at a time.
  void RestartLater();

  store::StoreSdk* sdk_ = nullptr;  // the override, or the stand-in component beside this one
  float restartDelay_ = kFirstRestartSeconds;
  bool restartPending_ = false;
};

}  // namespace game
