// The store platform of this machine: it starts at once and reports an adult player (code 500, age
// range 18) a moment after each start-up of the check, on a later frame.
#pragma once
#include "engine/core/Component.hpp"
#include "game/services/StoreSdk.hpp"

namespace game {

class LocalStoreSdk : public engine::Component, public store::StoreSdk {
 public:
  static constexpr float kAnswerSeconds = 0.5f;
  static constexpr int kAdultAgeRange = 18;

  void BootstrapInit(const store::BootstrapConfig& config) override;
  void AntiAddictionInit(const store::AntiAddictionConfig& config, store::AntiAddictionCallback callback) override;
  void AntiAddictionStartup(const std::string& userId) override;
  int CurrentAgeRange() override;

 private:
  store::AntiAddictionCallback callback_;
  bool checked_ = false;
};

}  // namespace game
