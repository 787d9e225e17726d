// The daily loop on the booted game, its clock read from a page on loopback: a first day's
// sign-in, newbie gift, free spin and shop purchase, the next day's renewals after 06:00, and two
// hours later the offline income; the save holds each run's gains.
#include <gtest/gtest.h>

#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "engine/app/Engine.hpp"
#include "game/core/JsonFileSystem.hpp"
#include "game/core/MainController.hpp"
#include "game/core/MainData.hpp"
#include "support/ClockPage.hpp"
#include "support/GameHarness.hpp"
#include "support/WaitUntil.hpp"

namespace {

using game::MainData;

// One script line: a click, a wait of game seconds, or a label whose text is kept.
struct Step {
  enum Kind { Click, Wait, Print } kind;
  std::string what;
  double seconds = 0;
};
Step Click(std::string path) { return {Step::Click, std::move(path)}; }
Step Wait(double seconds) { return {Step::Wait, {}, seconds}; }
Step Print(std::string path) { return {Step::Print, std::move(path)}; }

class DailyLoopTest : public ::testing::Test {
 protected:
  // The device is in UTC, so the page's GMT date is the local one.
  test::GameHarness::Options Options() {
    test::GameHarness::Options o;
    o.settings = {{"clockUrl", page_.Url()}};
    o.utcOffsetSeconds = 0;
    return o;
  }
  // Boots on the record (the data folder kept from run to run) and saves it.
  void Place(const MainData& record) {
    game_ = std::make_unique<test::GameHarness>(Options());
    game_->Step(0.1);
    *game::MainController::Instance->mainData = record;
    game::MainController::Instance->SaveData();
  }
  // One start of the game whose clock page reads the given date: the title waits for the
  // reading, the hub plays the steps, and the quit saves. The texts printed.
  std::vector<std::string> PlayAt(const std::string& date, const std::vector<Step>& steps) {
    page_.Answer(200, date);
    game_->Restart();
    EXPECT_TRUE(test::WaitUntil([] { return game::MainController::Instance->time != 0; }, test::kPatience,
                                [&] { game_->host().engine().Frame(0); }))
        << "no clock reading";
    EXPECT_TRUE(game_->Click("StartPanel/StartBtn").ok);
    game_->Step(1);
    std::vector<std::string> printed;
    for (const Step& step : steps) {
      switch (step.kind) {
        case Step::Click: EXPECT_TRUE(game_->Click(step.what).ok) << step.what; break;
        case Step::Wait: game_->Step(step.seconds); break;
        case Step::Print: printed.push_back(game_->Text(step.what)); break;
      }
    }
    game::MainController::Instance->SaveData();
    return printed;
  }
  static MainData Saved() { return game::JsonFileSystem::LoadFromJson("mainData").value_or(MainData{}); }
  static bool HasItem(const MainData& d, const std::string& key) {
    for (const game::ZhuangbeiData& item : d.zhuangbeiList)
      if (item.name == key) return true;
    return false;
  }

  test::ClockPage page_;
  std::unique_ptr<test::GameHarness> game_;
};

TEST_F(DailyLoopTest, TheFirstDayTheNextDayAndTheOfflineIncome) {
  MainData fresh;  // a new game whose hero has just reached the wheel's level
  fresh.guideType = 1;
  fresh.level = 8;
  fresh.gem = 5;  // shop item 0's price
  Place(fresh);

  auto first = PlayAt("Sat, 26 Dec 2026 09:00:00 GMT",
                      {Click("MainPanel/DailyBtn"), Wait(0.5),
                       Click("DailyBtnPanel/Contents/1"), Print("TipMessage/TipText"),
                       Click("DailyBtnPanel/Contents/2"), Print("TipMessage/TipText"),
                       Click("DailyBtnPanel/ZCloseBtn"), Wait(0.5),
                       Click("MainPanel/giftBtn"), Wait(0.5),
                       Click("GiftBtnPanel/D1"), Print("TipMessage/TipText"),
                       Click("GiftBtnPanel/ZCloseBtn"), Wait(0.5),
                       Click("MainPanel/wheelBtn"), Wait(0.5),
                       Print("WheelBtnPanel/StartName"),
                       Click("WheelBtnPanel/StartBtn"), Wait(4.5),
                       Print("WheelBtnPanel/StartName"),
                       Click("WheelBtnPanel/ShopCloseBtn"), Wait(0.5),
                       Click("MainPanel/shopBtn"), Click("MainPanel/shopPanel/contents/0"), Wait(0.5),
                       Click("ShopMessage/ShopEnterBtn"), Print("TipMessage/TipText"),
                       Wait(20)});
  EXPECT_EQ(first, (std::vector<std::string>{"签到成功", "明日再来", "领取成功", "免费", "15钻石", "购买成功"}));
  MainData day1 = Saved();
  EXPECT_EQ(day1.daily_Check, 1);
  EXPECT_EQ(day1.newGift_Check, 2);
  EXPECT_TRUE(HasItem(day1, "Good_3_7"));
  EXPECT_EQ(day1.prize, 15);
  EXPECT_GT(day1.phTime, 0) << "the clock has set the offline mark";
  EXPECT_EQ(day1.shop[0], game::DailyShopStock()[0] - 1);
  EXPECT_EQ(day1.taskNumber[10], 1) << "the purchase counts on the day's shop task";

  auto second = PlayAt("Sun, 27 Dec 2026 09:00:00 GMT",
                       {Click("MainPanel/DailyBtn"), Wait(0.5),
                        Click("DailyBtnPanel/Contents/2"), Print("TipMessage/TipText"),
                        Click("DailyBtnPanel/ZCloseBtn"), Wait(0.5),
                        Click("MainPanel/wheelBtn"), Wait(0.5),
                        Print("WheelBtnPanel/StartName"),
                        Click("WheelBtnPanel/ShopCloseBtn"), Wait(0.5),
                        Click("MainPanel/OffLineBtn"), Wait(0.5),
                        Click("OffLineBtnPanel/YesBtn"), Wait(0.5)});
  EXPECT_EQ(second, (std::vector<std::string>{"签到成功", "免费"}));
  MainData day2 = Saved();
  EXPECT_EQ(day2.daily_Check, 2);
  EXPECT_EQ(day2.newGift, 2) << "newbie gift day 2 is offered";
  EXPECT_EQ(day2.prize, 0);
  EXPECT_EQ(day2.oneDayTime, day1.oneDayTime + 86400);
  EXPECT_EQ(day2.shop, game::DailyShopStock());

  auto third = PlayAt("Sun, 27 Dec 2026 11:00:00 GMT",
                      {Click("MainPanel/OffLineBtn"), Wait(0.5),
                       Print("OffLineBtnPanel/YaoshuiText"), Print("OffLineBtnPanel/ZhuangbeiText"),
                       Print("OffLineBtnPanel/ZSText"), Print("OffLineBtnPanel/JZText"),
                       Print("OffLineBtnPanel/CoinText"), Print("OffLineBtnPanel/ExpText"),
                       Print("MainPanel/GemNumber"),
                       Click("OffLineBtnPanel/YesBtn"),
                       Print("MainPanel/GemNumber"),
                       Print("OffLineBtnPanel/ZSText")});
  ASSERT_EQ(third.size(), 9u);
  std::vector<int> shown;
  for (int k = 0; k < 6; ++k) shown.push_back(std::stoi(third[k].substr(1)));
  EXPECT_EQ(shown[0] + shown[1] + shown[2] + shown[3] + shown[4] / 300 + shown[5] / 30, 60)
      << "two hours are sixty rolls";
  EXPECT_EQ(std::stoi(third[7]) - std::stoi(third[6]), shown[2]) << "the claim pays the diamonds shown";
  EXPECT_EQ(third[8], "+0");
  MainData day2Later = Saved();
  EXPECT_EQ(day2Later.outlineNumber, std::vector<int32_t>(MainData::kOutlineNumberLength, 0));
  EXPECT_GE(day2Later.gem, day2.gem + shown[2]);
  EXPECT_GE(day2Later.ss, day2.ss + shown[3]);
  EXPECT_EQ(day2Later.oneDayTime, day2.oneDayTime) << "no reset two hours on";
}

}  // namespace
