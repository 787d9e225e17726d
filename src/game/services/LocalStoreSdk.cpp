/*
 * Answers the anti-addiction check locally, without asking anyone: each start-up schedules a
 * successful result for the callback given at init.
 */
#include "game/services/LocalStoreSdk.hpp"

#include "engine/core/Log.hpp"

namespace game {

void LocalStoreSdk::BootstrapInit(const store::BootstrapConfig& config) {
  engine::Log::Info("local store platform started for client {}", config.clientId);
}

void LocalStoreSdk::AntiAddictionInit(const store::AntiAddictionConfig& config, store::AntiAddictionCallback callback) {
  (void)config;
  callback_ = std::move(callback);
}

void LocalStoreSdk::AntiAddictionStartup(const std::string& userId) {
  (void)userId;
  Invoke(kAnswerSeconds, [this] {
    // Set before the callback runs, since PlatformSDKManager reads the age range inside it and
    // would restart the check on an unknown age.
    checked_ = true;
    if (callback_) callback_(kLoginSuccess, "local check: adult player");
  });
}

int LocalStoreSdk::CurrentAgeRange() { return checked_ ? kAdultAgeRange : kUnknownAge; }

}  // namespace game
