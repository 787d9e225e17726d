// The daily loop across two days and a restart, on a fake clock: what the first reset, the daily
// screens and the reset after 06:00 the next day leave in the record, and that a reload keeps it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/PanelManager.hpp"
#include "game/core/MainData.hpp"
#include "support/HubFixture.hpp"
#include "game/screens/WheelBtnPanel.hpp"

namespace {

using engine::DateTime;
using game::MainData;

// Plays one game through a list of named steps, each an action followed by a check of the record.
// The steps build on one another: the diamonds spent on the wheel are still in the totals that the
// shop and the next morning check, so their order cannot be changed freely. The day turns through
// a real clock reading after the fake clock is moved, and the last step reloads the save to show
// that the same day does not reset twice. Local turns a date into the seconds that the record's
// anchor and the controller's time are compared in.
int64_t Local(DateTime t) { return engine::Clock::SecondsSinceEpoch(t); }

class DayCycleTest : public HubFixture {
 protected:
  void SetUp() override {
    // A new game whose hero has reached the wheel's level; the fixture's clock reads 02:00.
    Boot([](MainData& d) {
      d.guideType = 1;
      d.level = 8;
    });
    StartHub();
  }
  // Close is called for every screen in the list, open or not, so a step need not know what the
  // previous one left on display.
  void CloseScreens() {
    for (const char* screen : {"DailyBtnPanel", "GiftBtnPanel", "WheelBtnPanel", "ShopMessage", "ChengjiuBtnPanel"})
      engine::PanelManager::Close(screen);
    game->Step(0.05);
  }
  void OpenScreen(const std::string& button) {
    CloseScreens();
    ASSERT_TRUE(game->Click("MainPanel/" + button).ok) << button;
    game->Step(0.4);
  }
  std::string Press(const std::string& path) {
    game->Step(1.6);
    EXPECT_TRUE(game->Click(path).ok) << path;
    return game->Text("TipMessage/TipText");
  }
  void Spin(int cost) {
    // Exactly the price is put in the purse, so after paying nothing remains unless the prize is
    // 80 or 120 diamonds. The balance is read right after the click, before the wheel has turned,
    // so the prize is already in the record by then.
    Record().gem = cost;
    EXPECT_EQ(game->Text("WheelBtnPanel/StartName"), game::WheelBtnPanel::PriceLabel(cost));
    EXPECT_TRUE(game->Click("WheelBtnPanel/StartBtn").ok);
    int gem = Record().gem;
    EXPECT_TRUE(gem == 0 || gem == 80 || gem == 120) << "the price is spent; what is left is a diamond prize or nothing";
    // Waits out the turn so that the next spin starts with the wheel at rest.
    game->Step(game::WheelBtnPanel::kTurnSeconds + 0.2);
  }
  // Moves the device clock on and takes a clock reading (the page is refused: the device's clock serves).
  void ReadClockAt(DateTime utc) {
    game::MainController& c = *game::MainController::Instance;
    // Moves the clock by the distance from its present reading, so the argument is a point in time
    // and not an amount to add.
    game->AdvanceClock(static_cast<double>(Local(utc) - Local(engine::Clock::UtcNow())));
    auto reading = c.StartCoroutine(c.GetWebTime());
    // Runs frame by frame until the coroutine ends, for at most 600 frames, or 10 seconds of game
    // time. The assertion below then fails if no reading for the wanted moment was stored.
    for (int i = 0; i < 600 && reading.running(); ++i) game->Step(1.0 / 60);
    ASSERT_EQ(c.time, Local(utc));
  }
  static bool HasItem(const MainData& d, const std::string& key) {
    for (const game::ZhuangbeiData& item : d.zhuangbeiList)
      if (item.name == key) return true;
    return false;
  }
};

TEST_F(DayCycleTest, TwoDaysOfTheDailyLoopAndAReload) {
  struct Step {
    std::string what;
    std::function<void()> act;
    std::function<void(const MainData&)> check;
  };
  const int64_t day1Anchor = Local({2026, 12, 26, 6, 0, 0});
  std::vector<Step> steps = {
      {"first reset", [] {},
       [&](const MainData& d) {
         EXPECT_EQ(d.oneDayTime, day1Anchor);
         EXPECT_EQ(d.guanggaoNumber, 20);
         EXPECT_EQ(d.prize, 0);
         EXPECT_EQ(d.fb, std::vector<int32_t>(MainData::kFbLength, 3));
         EXPECT_EQ(d.shop, game::DailyShopStock());
       }},
      {"sign-in day 1",
       [&] {
         OpenScreen("DailyBtn");
         EXPECT_EQ(Press("DailyBtnPanel/Contents/1"), "签到成功");
         EXPECT_EQ(Press("DailyBtnPanel/Contents/2"), "明日再来");
       },
       [](const MainData& d) { EXPECT_EQ(d.daily_Check, 1); }},
      {"newbie gift day 1",
       [&] {
         OpenScreen("giftBtn");
         EXPECT_EQ(Press("GiftBtnPanel/D1"), "领取成功");
         EXPECT_EQ(Press("GiftBtnPanel/D2"), "明日再来");
       },
       [](const MainData& d) {
         // This counter stands one past the last gift taken: 2 after day 1 and 3 after day 2.
         // daily_Check holds the last day itself, 1 after day 1.
         EXPECT_EQ(d.newGift_Check, 2);
         EXPECT_TRUE(HasItem(d, "Good_3_7"));
       }},
  };
  steps.push_back({"wheel", [&] { OpenScreen("wheelBtn"); }, [](const MainData&) {}});
  int spent = 0;
  // The first spin of the day is free and each later one costs 15 more, up to 105. The eight
  // prices add up to 420.
  for (int cost : {0, 15, 30, 45, 60, 75, 90, 105}) {
    spent += cost;
    // cost and spent are captured by value because the lambdas run after this loop has ended; by
    // reference, the checks would not see the sum as it stood at their own spin.
    steps.push_back({"wheel spin at " + std::to_string(cost), [this, cost] { Spin(cost); },
                     [cost, spent](const MainData& d) {
                       // prize holds the price of the next spin: 15 after the free one, 105 after
                       // the one at 90, and still 105 after the one at 105.
                       EXPECT_EQ(d.prize, cost < 100 ? cost + 15 : 105);
                       EXPECT_EQ(d.taskNumber[8], spent) << "the day's diamonds spent";
                       EXPECT_EQ(d.taskNumber[20], spent) << "all diamonds spent";
                     }});
  }
  steps.push_back({"shop item 0",
                   [&] {
                     // The item's price to the diamond, which takes the spent total from 420 to
                     // 425.
                     Record().gem = 5;
                     CloseScreens();
                     ASSERT_TRUE(game->Click("MainPanel/shopBtn").ok);
                     // OpenScreen puts MainPanel/ in front, which works because the shop's list is
                     // part of the hub. For the same reason its CloseScreens leaves the list
                     // standing.
                     OpenScreen("shopPanel/contents/0");
                     EXPECT_EQ(Press("ShopMessage/ShopEnterBtn"), "购买成功");
                   },
                   [](const MainData& d) {
                     EXPECT_EQ(d.shop[0], game::DailyShopStock()[0] - 1);
                     EXPECT_EQ(d.taskNumber[10], 1) << "the day's purchases";
                     EXPECT_EQ(d.taskNumber[22], 1) << "all purchases";
                     EXPECT_EQ(d.taskNumber[8], 425) << "the item's 5 diamonds";
                   }});
  steps.push_back({"the day's diamond task claimed once",
                   [&] {
                     OpenScreen("Task1");
                     // This press takes the claim. The balance is read after it, so the second
                     // click must add nothing.
                     Press("ChengjiuBtnPanel/contents/Item8");
                     int gem = Record().gem;
                     ASSERT_TRUE(game->Click("ChengjiuBtnPanel/contents/Item8").ok);
                     EXPECT_EQ(Record().gem, gem) << "a daily row pays once a day";
                   },
                   [](const MainData& d) { EXPECT_EQ(d.taskDone[8], 1); }});
  steps.push_back({"the next day after 06:00",
                   [&] {
                     MainData& d = Record();
                     // Both are set below what a reset gives, so the 20 and the 3s checked next
                     // have to come from the new day and not from the first one.
                     d.guanggaoNumber = 2;
                     d.fb.assign(MainData::kFbLength, 0);
                     ReadClockAt({2026, 12, 27, 6, 30, 0});
                   },
                   [&](const MainData& d) {
                     // The anchor moves by one whole day to 06:00, not to the 06:30 at which the
                     // clock was read.
                     EXPECT_EQ(d.oneDayTime, day1Anchor + 86400);
                     EXPECT_EQ(d.guanggaoNumber, 20);
                     EXPECT_EQ(d.prize, 0);
                     // The reset brings daily level with daily_Check and newGift level with
                     // newGift_Check, which is what makes the second day of each claimable in the
                     // next step.
                     EXPECT_EQ(d.daily, 1);
                     EXPECT_EQ(d.newGift, 2);
                     EXPECT_EQ(d.fb, std::vector<int32_t>(MainData::kFbLength, 3));
                     EXPECT_EQ(d.shop, game::DailyShopStock());
                     EXPECT_EQ(d.taskNumber[8], 0) << "a daily task starts over";
                     EXPECT_EQ(d.taskDone[8], 0);
                     EXPECT_EQ(d.taskNumber[10], 0);
                     EXPECT_EQ(d.taskNumber[20], 425) << "a long-running task does not";
                     EXPECT_EQ(d.taskNumber[22], 1);
                   }});
  steps.push_back({"sign-in day 2 and newbie gift day 2",
                   [&] {
                     OpenScreen("DailyBtn");
                     EXPECT_EQ(Press("DailyBtnPanel/Contents/1"), "已领取");
                     EXPECT_EQ(Press("DailyBtnPanel/Contents/2"), "签到成功");
                     OpenScreen("giftBtn");
                     EXPECT_EQ(Press("GiftBtnPanel/D2"), "领取成功");
                   },
                   [](const MainData& d) {
                     EXPECT_EQ(d.daily_Check, 2);
                     EXPECT_EQ(d.newGift_Check, 3);
                   }});
  steps.push_back({"a free spin again",
                   [&] {
                     OpenScreen("wheelBtn");
                     Spin(0);
                   },
                   [](const MainData& d) { EXPECT_EQ(d.prize, 15); }});
  steps.push_back({"save and reload",
                   [&] {
                     // The refresh comes before the restart, so that the state built up by the
                     // steps is in the save that is loaded again.
                     hub()->UpdateUIData();
                     game->Restart();
                     game->Step(0.1);
                     StartHub();
                   },
                   [&](const MainData& d) {
                     EXPECT_EQ(d.oneDayTime, day1Anchor + 86400) << "no second reset on the same day";
                     EXPECT_EQ(d.daily, 1);
                     EXPECT_EQ(d.daily_Check, 2);
                     EXPECT_EQ(d.newGift, 2);
                     EXPECT_EQ(d.newGift_Check, 3);
                     EXPECT_EQ(d.prize, 15);
                     EXPECT_EQ(d.guanggaoNumber, 20);
                   }});
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.act();
    // An ASSERT inside a lambda or a helper only leaves that function. Without this test the run
    // would go on to check a record that the failed step never finished changing.
    if (HasFatalFailure()) return;
    step.check(Record());
  }
  // Both second days are taken and no reset has come since, so day 3 of each must still wait after
  // the reload.
  OpenScreen("DailyBtn");
  EXPECT_EQ(Press("DailyBtnPanel/Contents/3"), "明日再来");
  OpenScreen("giftBtn");
  EXPECT_EQ(Press("GiftBtnPanel/D3"), "明日再来");
}

}  // namespace
