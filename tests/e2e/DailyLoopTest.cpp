// The daily loop through the executable, its clock read from a page on loopback: a first day's
// sign-in, newbie gift, free spin and shop purchase, the next day's renewals after 06:00, and two hours later the
// offline income; the save holds each run's gains.
#include <gtest/gtest.h>

#include <cstdlib>
#include <numeric>
#include <string>
#include <vector>

#include "game/core/MainData.hpp"
#include "support/ClockPage.hpp"
#include "support/SavedGameRun.hpp"

namespace {

using game::MainData;

// Plays the game three times on one save folder, with the clock page set to a new date before each
// run. PlayAt joins the date to a script, run_ carries the save from run to run, and the test
// compares the printed texts and the saved record with those of the run before. The runs therefore
// build on one another and must keep their order.
class DailyLoopTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The runs read the page's GMT date in the device's zone: make that zone UTC.
    const char* tz = std::getenv("TZ");
    // The value is copied because setenv may overwrite the storage getenv points to. An empty
    // optional records that TZ was unset, so TearDown removes it again instead of leaving it as an
    // empty string.
    savedTz_ = tz ? std::optional<std::string>(tz) : std::nullopt;
    setenv("TZ", "UTC", 1);
    ASSERT_TRUE(run_.ok());
  }
  void TearDown() override {
    if (savedTz_) setenv("TZ", savedTz_->c_str(), 1);
    else unsetenv("TZ");
  }
  // One run of the game whose clock page reads the given date.
  std::vector<std::string> PlayAt(const std::string& date, const std::string& script) {
    // The page gets its date before the executable starts, so the run cannot read the date of the
    // run before it.
    page_.Answer(200, date);
    // The caller's script sits between the shared start and the final quit; it must end with a
    // newline, or quit would be glued to its last command.
    return run_.Play("wait 1\nclick StartPanel/StartBtn\nwait 1\n" + script + "quit\n", 11);
  }
  // Matches by the item's name, not its id, so any copy of that item in the bag will do.
  static bool HasItem(const MainData& d, const std::string& key) {
    for (const game::ZhuangbeiData& item : d.zhuangbeiList)
      if (item.name == key) return true;
    return false;
  }

  // Must stay declared before run_, whose initializer calls page_.Url(); members are built in the
  // order of their declaration.
  test::ClockPage page_;
  test::SavedGameRun run_{"idle-daily", R"({"clockUrl": ")" + page_.Url() + R"("})"};
  std::optional<std::string> savedTz_;
};

TEST_F(DailyLoopTest, TheFirstDayTheNextDayAndTheOfflineIncome) {
  MainData fresh;  // a new game whose hero has just reached the wheel's level
  fresh.guideType = 1;
  fresh.level = 8;
  fresh.gem = 5;  // shop item 0's price
  ASSERT_TRUE(run_.Place(fresh));

  auto first = PlayAt("Sat, 26 Dec 2026 09:00:00 GMT",
                      "click MainPanel/DailyBtn\nwait 0.5\n"
                      "click DailyBtnPanel/Contents/1\nprint TipMessage/TipText\n"
                      "click DailyBtnPanel/Contents/2\nprint TipMessage/TipText\n"
                      "click DailyBtnPanel/ZCloseBtn\nwait 0.5\n"
                      "click MainPanel/giftBtn\nwait 0.5\n"
                      "click GiftBtnPanel/D1\nprint TipMessage/TipText\n"
                      "click GiftBtnPanel/ZCloseBtn\nwait 0.5\n"
                      "click MainPanel/wheelBtn\nwait 0.5\n"
                      "print WheelBtnPanel/StartName\n"
                      "click WheelBtnPanel/StartBtn\nwait 4.5\n"
                      "print WheelBtnPanel/StartName\n"
                      "click WheelBtnPanel/ShopCloseBtn\nwait 0.5\n"
                      "click MainPanel/shopBtn\nclick MainPanel/shopPanel/contents/0\nwait 0.5\n"
                      "click ShopMessage/ShopEnterBtn\nprint TipMessage/TipText\n"
                      "wait 20\n");
  // The replies in script order: sign-in for day 1 succeeds, day 2 is put off until tomorrow, the
  // gift is claimed, the wheel's label goes from free to 15 diamonds once the free spin is used,
  // and the purchase goes through.
  EXPECT_EQ(first, (std::vector<std::string>{"签到成功", "明日再来", "领取成功", "免费", "15钻石", "购买成功"}));
  MainData day1 = run_.Saved();
  EXPECT_EQ(day1.daily_Check, 1);
  EXPECT_EQ(day1.newGift_Check, 2);
  EXPECT_TRUE(HasItem(day1, "Good_3_7"));
  // The same 15 that the wheel's label showed after the free spin; the next day's run finds 0 here
  // and the free label back.
  EXPECT_EQ(day1.prize, 15);
  EXPECT_GT(day1.phTime, 0) << "the clock has set the offline mark";
  EXPECT_EQ(day1.shop[0], game::DailyShopStock()[0] - 1);
  EXPECT_EQ(day1.taskNumber[10], 1) << "the purchase counts on the day's shop task";

  auto second = PlayAt("Sun, 27 Dec 2026 09:00:00 GMT",
                       "click MainPanel/DailyBtn\nwait 0.5\n"
                       "click DailyBtnPanel/Contents/2\nprint TipMessage/TipText\n"
                       "click DailyBtnPanel/ZCloseBtn\nwait 0.5\n"
                       "click MainPanel/wheelBtn\nwait 0.5\n"
                       "print WheelBtnPanel/StartName\n"
                       "click WheelBtnPanel/ShopCloseBtn\nwait 0.5\n"
                       "click MainPanel/OffLineBtn\nwait 0.5\n"
                       "click OffLineBtnPanel/YesBtn\nwait 0.5\n");
  EXPECT_EQ(second, (std::vector<std::string>{"签到成功", "免费"}));
  MainData day2 = run_.Saved();
  EXPECT_EQ(day2.daily_Check, 2);
  EXPECT_EQ(day2.newGift, 2) << "newbie gift day 2 is offered";
  EXPECT_EQ(day2.prize, 0);
  // Both runs read 09:00 on neighbouring days, so the day mark moves by exactly 24 * 3600 = 86400
  // seconds.
  EXPECT_EQ(day2.oneDayTime, day1.oneDayTime + 86400);
  // Compares the whole list, so slot 0, one short after yesterday's purchase, has to be full
  // again.
  EXPECT_EQ(day2.shop, game::DailyShopStock());

  // The second run ended by claiming its own offline income, so the amounts shown here come from
  // the two hours between the runs.
  auto third = PlayAt("Sun, 27 Dec 2026 11:00:00 GMT",
                      "click MainPanel/OffLineBtn\nwait 0.5\n"
                      "print OffLineBtnPanel/YaoshuiText\nprint OffLineBtnPanel/ZhuangbeiText\n"
                      "print OffLineBtnPanel/ZSText\nprint OffLineBtnPanel/JZText\n"
                      "print OffLineBtnPanel/CoinText\nprint OffLineBtnPanel/ExpText\n"
                      "print MainPanel/GemNumber\n"
                      "click OffLineBtnPanel/YesBtn\n"
                      "print MainPanel/GemNumber\n"
                      "print OffLineBtnPanel/ZSText\n");
  // Six amounts, the diamond balance before and after the claim, and the diamond amount left on
  // the panel. The assert stops the test before the indexing below could run past the end.
  ASSERT_EQ(third.size(), 9u);
  std::vector<int> shown;
  // substr(1) drops the leading plus sign, as in "+0".
  for (int k = 0; k < 6; ++k) shown.push_back(std::stoi(third[k].substr(1)));
  // A roll gives one item of the first four kinds, 300 coins or 30 experience, so the last two
  // amounts are divided back into rolls. For example 10 + 10 + 5 + 5 + 3000 / 300 + 600 / 30 = 60,
  // which makes 7200 s / 60 = 120 s a roll.
  EXPECT_EQ(shown[0] + shown[1] + shown[2] + shown[3] + shown[4] / 300 + shown[5] / 30, 60)
      << "two hours are sixty rolls";
  EXPECT_EQ(std::stoi(third[7]) - std::stoi(third[6]), shown[2]) << "the claim pays the diamonds shown";
  EXPECT_EQ(third[8], "+0");
  MainData day2Later = run_.Saved();
  EXPECT_EQ(day2Later.outlineNumber, std::vector<int32_t>(MainData::kOutlineNumberLength, 0));
  // A lower bound, not an equality, which leaves room for whatever else the run earns beside the
  // claim.
  EXPECT_GE(day2Later.gem, day2.gem + shown[2]);
  EXPECT_GE(day2Later.ss, day2.ss + shown[3]);
  EXPECT_EQ(day2Later.oneDayTime, day2.oneDayTime) << "no reset two hours on";
}

}  // namespace
