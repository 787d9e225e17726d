// The local ad network: the placeholder video overlay, its countdown, skip and close, callbacks
// that reach the game only on a later frame, and its place over every screen but the toast.
#include <gtest/gtest.h>

#include <numeric>

#include "engine/core/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/RectTransformUtility.hpp"
#include "engine/ui/PanelManager.hpp"
#include "engine/ui/Text.hpp"
#include "game/battle/LevelEnd.hpp"
#include "game/services/AdRequest.hpp"
#include "game/screens/AdVideoPanel.hpp"
#include "support/HubFixture.hpp"
#include "game/screens/TipMessage.hpp"
#include "game/services/AdSDKManager.hpp"

namespace {

// Blessings() adds up all entries of zhufu, so the tests compare the total and need not know which
// entry a reward went to.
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

// Screens draw in the order of their objects under the UI root, the last on top.
int DrawOrder(const char* screen) {
  const engine::Panel* panel = engine::PanelManager::Get(screen);
  return panel ? panel->transform().GetSiblingIndex() : -1;
}

TEST_F(LocalAdSdkTest, TheVideoCoversTheEndOfFloorNoticeWhicheverOpensFirstAndTheToastStaysOverIt) {
  for (bool noticeFirst : {true, false}) {
    SCOPED_TRACE(noticeFirst ? "the video opens under the notice" : "the floor ends during the video");
    auto notice = std::make_shared<game::LevelEndData>();
    notice->nameValue = "提示";
    notice->messageValue = "击败Boss 进入下层";
    if (noticeFirst) engine::PanelManager::Open<game::LevelEnd>(notice);
    Ads().LoadRewardAd(game::AdRequest::Blessing);
    game->Step(0.05);
    if (!noticeFirst) engine::PanelManager::Open<game::LevelEnd>(notice);
    ASSERT_NE(Video(), nullptr);
    ASSERT_NE(DrawOrder(game::LevelEnd::kName), -1);
    EXPECT_GT(DrawOrder(game::AdVideoPanel::kName), DrawOrder(game::LevelEnd::kName));
    // The reward line, where the notice's panel lies too, is the video's.
    const engine::RectTransform& line = Video()->RewardText->rectTransform();
    const engine::Graphic* hit =
        engine::EventSystem::Current()->Raycast(engine::RectTransformUtility::ScreenCenterOf(line));
    ASSERT_NE(hit, nullptr);
    EXPECT_TRUE(hit->transform().IsChildOf(Video()->transform())) << hit->gameObject().name;
    game::TipMessage::Show("奖励发放");
    EXPECT_GT(DrawOrder(game::TipMessage::kName), DrawOrder(game::AdVideoPanel::kName));
    ASSERT_TRUE(game->Click("AdVideoPanel/SkipBtn").ok);
    engine::PanelManager::Close<game::LevelEnd>();
    game->Step(2);
  }
}

}  // namespace
