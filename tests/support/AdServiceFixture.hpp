// The hub of a new game past its starter weapon whose ad service talks to a scripted network; the
// shop page has been shown once, so the shop list redraws with the full refresh.
#pragma once
#include <string>

#include "engine/ui/PanelManager.hpp"
#include "engine/ui/Text.hpp"
#include "game/screens/TipMessage.hpp"
#include "game/services/AdSDKManager.hpp"
#include "support/HubFixture.hpp"
#include "support/ScriptedAdSdk.hpp"

class AdServiceFixture : public HubFixture {
 protected:
  void SetUp() override {
    game::AdSDKManager::sdkOverride = sdk;
    // Past the starter weapon, whose screen takes every press while it is open.
    Boot([](game::MainData& record) { record.guideType = 1; });
    StartHub();
    ASSERT_TRUE(game->Click("MainPanel/shopBtn").ok);
    game->Step(0.05);
  }
  void TearDown() override { game::AdSDKManager::sdkOverride.reset(); }

  static game::AdSDKManager& Ads() { return *game::AdSDKManager::Instance; }
  // Asks for a video of the request numbered type and lets the network answer everything.
  void Watch(int type) {
    Ads().LoadRewardAd(game::AdRequest{type});
    sdk->Deliver();
  }
  static std::string Toast() {
    auto* tip = engine::PanelManager::Get<game::TipMessage>();
    return tip && tip->TipText ? tip->TipText->text : "";
  }

  std::shared_ptr<test::ScriptedAdSdk> sdk = std::make_shared<test::ScriptedAdSdk>();
};
