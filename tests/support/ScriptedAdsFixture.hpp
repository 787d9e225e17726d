// A new game whose ad service talks to a scripted network: videos pay when the test delivers.
#pragma once
#include <memory>

#include "support/NewGameFixture.hpp"
#include "game/services/AdSDKManager.hpp"
#include "support/ScriptedAdSdk.hpp"

class ScriptedAdsFixture : public NewGameFixture {
 protected:
  // The service is made at the hub's first open, in the base's SetUp, after this.
  ScriptedAdsFixture() { game::AdSDKManager::sdkOverride = sdk; }
  void TearDown() override { game::AdSDKManager::sdkOverride.reset(); }

  std::shared_ptr<test::ScriptedAdSdk> sdk = std::make_shared<test::ScriptedAdSdk>();
};
