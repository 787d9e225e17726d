// The local ad network: the placeholder video overlay, its countdown, skip and close, and callbacks
// that reach the game only on a later frame.
#include <gtest/gtest.h>

#include <numeric>

#include "engine/core/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/PanelManager.hpp"
#include "engine/ui/Text.hpp"
#include "game/screens/AdVideoPanel.hpp"
#include "support/HubFixture.hpp"
#include "game/screens/TipMessage.hpp"
#include "game/services/AdSDKManager.hpp"

namespace {

class LocalAdSdkTest : public HubFixture {
 protected:
  void SetUp() override {
    Boot();
    StartHub();
  }
  static game::AdVideoPanel* Video() { return engine::PanelManager::Get<game::AdVideoPanel>(); }
  static int Blessings() { return std::accumulate(Record().zhufu.begin(), Record().zhufu.end(), 0); }
  static game::AdSDKManager& Ads() { return *game::AdSDKManager::Instance; }
};

TEST_F(LocalAdSdkTest, AWatchedVideoPaysAfterItsCountdownAndThenCloses) {
  const int blessings = Blessings();
  Ads().LoadRewardAd(game::AdRequest::Blessing);
  EXPECT_EQ(Video(), nullptr) << "nothing is shown inside the request";
  game->Step(0.05);
  ASSERT_NE(Video(), nullptr);
  EXPECT_EQ(game->Text("AdVideoPanel/RewardText"), "观看视频获得: 祝福+3");
  EXPECT_EQ(game->Text("AdVideoPanel/CountdownText"), "5秒");
  EXPECT_FALSE(Video()->CloseBtn->gameObject().activeSelf());
  game->Step(4.5);
  EXPECT_EQ(Blessings(), blessings);
  EXPECT_EQ(game->Text("AdVideoPanel/CountdownText"), "1秒");
  game->Step(0.6);
  EXPECT_EQ(Blessings(), blessings + 3);
  EXPECT_EQ(Record().guanggaoNumber, 19);
  EXPECT_EQ(game->Text("TipMessage/TipText"), "奖励发放");
  EXPECT_FALSE(Video()->SkipBtn->gameObject().activeSelf());
  ASSERT_TRUE(game->Click("AdVideoPanel/CloseBtn").ok);
  game->Step(0.1);
  EXPECT_EQ(Video(), nullptr);
  EXPECT_EQ(Ads().rewardAd, nullptr);
  EXPECT_EQ(Blessings(), blessings + 3);
}

TEST_F(LocalAdSdkTest, ASkippedVideoPaysNothing) {
  const int blessings = Blessings();
  Ads().LoadRewardAd(game::AdRequest::Blessing);
  game->Step(2);
  ASSERT_TRUE(game->Click("AdVideoPanel/SkipBtn").ok);
  game->Step(6);
  EXPECT_EQ(Video(), nullptr);
  EXPECT_EQ(Blessings(), blessings);
  EXPECT_EQ(Record().guanggaoNumber, 20);
  EXPECT_EQ(Ads().rewardAd, nullptr);
}

TEST_F(LocalAdSdkTest, ARequestDuringAVideoReplacesIt) {
  const int gem = Record().gem;
  const int floor = Record().gameLevel;
  Ads().LoadRewardAd(game::AdRequest::ShopGems);
  game->Step(2);
  ASSERT_NE(Video(), nullptr);
  Ads().LoadRewardAd(game::AdRequest::FloorsDown);
  game->Step(0.05);
  ASSERT_NE(Video(), nullptr);
  EXPECT_EQ(game->Text("AdVideoPanel/RewardText"), "观看视频获得: 下潜15层");
  game->Step(5.5);
  EXPECT_EQ(Record().gameLevel, floor + 15);
  EXPECT_EQ(Record().gem, gem);
  EXPECT_EQ(Record().guanggaoNumber, 19);
}

}  // namespace
