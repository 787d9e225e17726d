// The ad service over a scripted network: every load and show path, the daily allowance, overlapping
// requests and the play-again view.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.hpp"
#include "engine/io/Settings.hpp"
#include "support/AdServiceFixture.hpp"

namespace {

using Script = test::ScriptedAdSdk::Script;

class AdSDKManagerTest : public AdServiceFixture {};

TEST_F(AdSDKManagerTest, StartsTheNetworkWithTheSettingsAndNeverLogsTheMediationText) {
  EXPECT_EQ(sdk->config.appName, "APP测试媒体");
  EXPECT_TRUE(sdk->config.useMediation);
  EXPECT_FALSE(sdk->config.debug);
  EXPECT_EQ(sdk->config.appId, "local-app");
  EXPECT_EQ(sdk->config.mediation.segment.customInfos.at("customKey"), "customValue");
  EXPECT_DOUBLE_EQ(sdk->config.privacy.latitude, 39.4);
  // The result of the start is delivered by the scripted network, so its log line is looked for
  // only after this call.
  sdk->Deliver();
  EXPECT_TRUE(engine::Log::Contains("sdk初始化结束：success: False, message: scripted start failure"));

  // The setting changes after the boot, so InitSDK has to run again to pick it up. Clearing the
  // log first limits the search below to what this start and one video write.
  engine::Settings::Set("adMediationConfig", R"({"cypher":"c-7f3a","message":"m-91bd"})");
  engine::Log::Clear();
  Ads().InitSDK();
  Watch(3);
  EXPECT_EQ(sdk->config.mediation.localConfig, R"({"cypher":"c-7f3a","message":"m-91bd"})");
  // Both values are searched for separately, so a line that leaks just one of them also fails.
  for (const std::string& line : engine::Log::Lines()) {
    EXPECT_EQ(line.find("c-7f3a"), std::string::npos) << line;
    EXPECT_EQ(line.find("m-91bd"), std::string::npos) << line;
  }
  ASSERT_EQ(sdk->slots.size(), 1u);
  EXPECT_EQ(sdk->slots[0].slotId, "local-rewarded-slot");
  EXPECT_EQ(sdk->slots[0].userId, Record().id);
  EXPECT_EQ(sdk->slots[0].mediation.scenarioId, "reward-m-scenarioId");
}

TEST_F(AdSDKManagerTest, OnlyAVerifiedRewardPays) {
  struct Case {
    Script script;
    bool pays;
    const char* logged;
  };
  // Only the last case pays. Type 3 uses up its offer when it pays, so an earlier paying case
  // would need showTimeBtn set again.
  for (Case c : {Case{Script::LoadError, false, "OnRewardError:no fill"},
                 Case{Script::NeverLoads, false, "正在加载广告"},
                 Case{Script::Unverified, false, "OnRewardArrived verify:False rewardType:3 extraInfo: source=scripted"},
                 Case{Script::Verified, true, "OnRewardArrived verify:True rewardType:3 extraInfo: source=scripted"}}) {
    SCOPED_TRACE(c.logged);
    sdk->script = c.script;
    engine::Log::Clear();
    // A copy taken per case, so the checks are differences and do not depend on the cases before.
    const game::MainData before = Record();
    Watch(3);
    EXPECT_EQ(Record().gem, before.gem + (c.pays ? 150 : 0));
    EXPECT_EQ(Record().guanggaoNumber, before.guanggaoNumber - (c.pays ? 1 : 0));
    EXPECT_EQ(Toast(), c.pays ? "奖励发放" : "正在加载广告");
    // When nothing loads there is no callback to log, and the text of that case serves only as its
    // trace label.
    if (c.script != Script::NeverLoads) {
      EXPECT_TRUE(engine::Log::Contains(c.logged));
    }
    EXPECT_EQ(Ads().rewardAd, nullptr) << "a closed ad is released";
  }
}

TEST_F(AdSDKManagerTest, AFreshAllowancePaysTwentyOneVideosThenRefuses) {
  ASSERT_EQ(Record().guanggaoNumber, 20);
  const int gem = Record().gem;
  // The 21st video starts with the allowance at 0 and is still accepted, leaving 20 - 21 = -1.
  // Only a negative allowance is refused.
  for (int i = 0; i < 21; ++i) {
    Record().showTimeBtn = true;  // the time gift pays once per offer
    Watch(3);
  }
  EXPECT_EQ(Record().gem, gem + 21 * 150);
  EXPECT_EQ(Record().guanggaoNumber, -1);
  Watch(9);
  EXPECT_EQ(Toast(), "今日广告次数上限");
  // The refused type 9 must not replace the type of the last accepted request, and no 22nd slot
  // reaches the network.
  EXPECT_EQ(Ads().type, game::AdRequest::TimeGiftGems);
  EXPECT_EQ(sdk->slots.size(), 21u);
  EXPECT_EQ(Record().gem, gem + 21 * 150);
}

TEST_F(AdSDKManagerTest, ALaterRequestSupersedesOneStillLoading) {
  const game::MainData before = Record();
  // Both requests are made before anything is delivered, so the first ad arrives when it is
  // already outdated. It must be disposed of without being shown, and only the second costs
  // allowance.
  Ads().LoadRewardAd(game::AdRequest::ShopGems);
  Ads().LoadRewardAd(game::AdRequest::FloorsDown);
  sdk->Deliver();
  ASSERT_EQ(sdk->ads.size(), 2u);
  EXPECT_EQ(sdk->ads[0]->shows, 0);
  EXPECT_EQ(sdk->ads[0]->disposals, 1);
  EXPECT_EQ(sdk->ads[1]->shows, 1);
  EXPECT_EQ(Record().gameLevel, before.gameLevel + 15);
  EXPECT_EQ(Record().gem, before.gem);
  EXPECT_EQ(Record().guanggaoNumber, before.guanggaoNumber - 1);
}

TEST_F(AdSDKManagerTest, ASupersededVideoThatStillReportsPaysNothingAndAVideoPaysOnce) {
  const game::MainData before = Record();
  // With this script the ad is shown but reports nothing by itself, so the test can send rewards
  // and closes in whatever order it needs.
  sdk->script = Script::ShowsOnly;
  Watch(18);
  Watch(5);
  ASSERT_EQ(sdk->ads.size(), 2u);
  auto& first = *sdk->ads[0];
  auto& second = *sdk->ads[1];
  EXPECT_EQ(first.disposals, 1);
  // The first video belongs to type 18, which would pay 300 gems. The report comes after its
  // disposal and must change neither gems nor allowance.
  first.listener->OnRewardArrived(true, 0, nullptr);
  first.listener->OnAdClose();
  EXPECT_EQ(second.disposals, 0) << "the old ad's close leaves the new one alone";
  second.listener->OnRewardArrived(true, 0, nullptr);
  // A repeated report from the same video: the level rises by 15 once, not by 30, and the
  // allowance falls by one.
  second.listener->OnRewardArrived(true, 0, nullptr);
  EXPECT_EQ(Record().gem, before.gem);
  EXPECT_EQ(Record().gameLevel, before.gameLevel + 15);
  EXPECT_EQ(Record().guanggaoNumber, before.guanggaoNumber - 1);
  second.listener->OnAdClose();
  EXPECT_EQ(second.disposals, 1);
  EXPECT_EQ(Ads().rewardAd, nullptr);
}

TEST_F(AdSDKManagerTest, ThePlayAgainViewIsAllowedButNeverPays) {
  sdk->script = Script::ShowsOnly;
  Watch(3);
  auto& ad = *sdk->ads[0];
  ASSERT_TRUE(ad.again && ad.controller);
  bool allowed = false;
  std::string name, amount;
  // The locals are captured by reference and read right after the call, so the answer has to come
  // before GetPlayAgainCondition returns.
  ad.controller->GetPlayAgainCondition(2, [&](bool a, const std::string& n, const std::string& m) {
    allowed = a;
    name = n;
    amount = m;
  });
  EXPECT_TRUE(allowed);
  EXPECT_EQ(name, "金币");
  EXPECT_EQ(amount, "2个");
  const game::MainData before = Record();
  // This listener only logs the reward. Its close must also leave the ad alone, unlike the close
  // of the main listener, which disposes of it.
  ad.again->OnRewardArrived(true, 1, nullptr);
  ad.again->OnAdClose();
  EXPECT_EQ(Record().gem, before.gem);
  EXPECT_EQ(Record().guanggaoNumber, before.guanggaoNumber);
  EXPECT_EQ(ad.disposals, 0);
  EXPECT_TRUE(engine::Log::Contains("again OnRewardArrived verify:True rewardType:1 extraInfo:"));
}

TEST_F(AdSDKManagerTest, ATypeWithoutARowKeepsTheAllowance) {
  // Type 12 has no reward, so the request ends in a log line and the allowance stays at 20.
  Watch(12);
  EXPECT_EQ(Record().guanggaoNumber, 20);
  EXPECT_TRUE(engine::Log::Contains("request type 12 has no reward"));
  EXPECT_NE(Toast(), "奖励发放");
}

}  // namespace
