// The sign-in calendar and the newbie gift: what each day pays, one day per daily reset, skipped
// days that wait, the restart after day 31, and claims that survive a restart.
#include <gtest/gtest.h>

#include <numeric>
#include <string>

#include "engine/io/Clock.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/PanelManager.hpp"
#include "game/screens/DailyBtnPanel.hpp"
#include "game/screens/GiftBtnPanel.hpp"
#include "support/HubFixture.hpp"

namespace {

using game::DailyBtnPanel;
using game::GiftBtnPanel;
using game::MainData;

// Runs the sign-in calendar and the newbie gift on a started hub, turning days by handing clock
// readings straight to the controller. Open brings a screen up afresh, Press clicks one of its
// controls and returns the toast, and the tests compare the live record with the copy Press keeps
// in `before`. Rewards are therefore measured as differences, so what the battle earns while time
// passes does not count. The fixture is shared by both screens because the same daily reset moves
// both on.
class CalendarTest : public HubFixture {
 protected:
  void SetUp() override {
    Boot([](MainData& d) { d.guideType = 1; });
    StartHub();
  }
  // Both screens are closed first, so the marks read afterwards come from a new opening and not
  // from one left over from the previous day. The short step lets the close take effect before the
  // hub button is clicked, and the longer one outlasts the pop-in.
  void Open(const char* button) {
    engine::PanelManager::Close("DailyBtnPanel");
    engine::PanelManager::Close("GiftBtnPanel");
    game->Step(0.05);
    ASSERT_TRUE(game->Click(std::string("MainPanel/") + button).ok);
    game->Step(DailyBtnPanel::kPopInSeconds + 0.05);
  }
  // Presses a control of an open screen; the toast it shows. The record as it stood just before
  // the press is kept in `before` (the battle changes it while time passes).
  std::string Press(const std::string& path) {
    game->Step(1.6);  // the last toast closes
    before = Record();
    EXPECT_TRUE(game->Click(path).ok) << path;
    return game->Text("TipMessage/TipText");
  }
  std::string SignIn(int day) { return Press("DailyBtnPanel/Contents/" + std::to_string(day)); }
  std::string Gift(int day) { return Press("GiftBtnPanel/D" + std::to_string(day)); }
  bool Marked(int day) { return game->Find("DailyBtnPanel/Contents/" + std::to_string(day) + "/Check")->activeSelf(); }
  // A clock reading one day after the last reset's anchor, past 06:00: the next daily reset.
  void NextDay() {
    game::MainController& c = *game::MainController::Instance;
    // The anchor is the reset's 06:00, so a day plus an hour gives 07:00 on the following day. The
    // reset moves the anchor on, which is why two calls in a row make two separate days.
    engine::DateTime next = engine::Clock::FromSecondsSinceEpoch(Record().oneDayTime + 86400 + 3600);
    c.UpdateOneDay(next);
  }
  MainData before;

  // The int64_t start value makes the sum run in 64 bits whatever the element type of ys is.
  static int64_t Potions(const MainData& d) { return std::accumulate(d.ys.begin(), d.ys.end(), int64_t{0}); }
  static bool HasItem(const MainData& d, const std::string& key) {
    for (const game::ZhuangbeiData& item : d.zhuangbeiList)
      if (item.name == key) return true;
    return false;
  }
};

TEST_F(CalendarTest, SignInOneDayPerResetAndASkippedDayWaits) {
  Open("DailyBtn");
  EXPECT_EQ(SignIn(2), "明日再来");
  int coin = Record().coin;
  EXPECT_EQ(SignIn(1), "签到成功");
  EXPECT_EQ(Record().coin, coin + 20000);
  EXPECT_TRUE(Marked(1));
  EXPECT_EQ(SignIn(1), "已领取");
  EXPECT_EQ(SignIn(2), "明日再来");
  std::optional<MainData> saved = Saved();
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->daily_Check, 1) << "the claim is saved";
  NextDay();
  // Two resets with day 2 unclaimed still leave day 2 as the next one to claim. The missed day is
  // not saved up either: after day 2 is claimed, day 3 has to wait for another reset.
  NextDay();  // a calendar day without a visit
  Open("DailyBtn");
  EXPECT_TRUE(Marked(1));
  EXPECT_FALSE(Marked(2));
  EXPECT_EQ(SignIn(3), "明日再来");
  int gem = Record().gem;
  EXPECT_EQ(SignIn(2), "签到成功");
  EXPECT_EQ(Record().gem, gem + 20);
  game->Restart();
  game->Step(0.1);
  StartHub();
  EXPECT_EQ(Record().daily_Check, 2);
  Open("DailyBtn");
  EXPECT_TRUE(Marked(2));
  EXPECT_EQ(SignIn(3), "明日再来") << "a restart is not a new day";
}

TEST_F(CalendarTest, EachSignInDayPaysItsReward) {
  // The order matters: the kind is used as an index into icons below, so the two must be changed
  // together.
  enum Kind { Coin, Gem, Item, Potion, Scrolls, Nothing };
  const struct {
    int day;
    Kind kind;
    int amount;
    const char* key;
  } days[] = {{1, Coin, 20000, ""},  {2, Gem, 20, ""},         {3, Item, 0, "Good_4_12"}, {4, Item, 0, "Good_5_14"},
              {5, Item, 0, "Good_7_2"}, {6, Potion, 22, ""},    {7, Scrolls, 5, ""},       {8, Coin, 20000, ""},
              {9, Gem, 40, ""},     {10, Item, 0, "Good_1_6"},  {11, Item, 0, "Good_10_2"}, {12, Item, 0, "Good_9_7"},
              {13, Potion, 23, ""}, {14, Scrolls, 10, ""},      {15, Coin, 20000, ""},     {16, Gem, 60, ""},
              {17, Item, 0, "Good_2_8"}, {18, Item, 0, "Good_6_3"}, {19, Gem, 99, ""},     {20, Potion, 24, ""},
              {21, Scrolls, 15, ""}, {22, Coin, 50000, ""},     {23, Gem, 60, ""},         {24, Item, 0, "Good_4_5"},
              {25, Item, 0, "Good_5_8"}, {26, Item, 0, "Good_10_4"}, {27, Potion, 24, ""}, {28, Scrolls, 15, ""},
              {29, Nothing, 0, ""}, {30, Nothing, 0, ""},      {31, Nothing, 0, ""}};
  MainData& d = Record();
  for (const auto& c : days) {
    SCOPED_TRACE(c.day);
    // Equal counters one short of the day make that day the next to claim and already due. For day
    // 14 both are 13; after the claim daily_Check is ahead of daily and the calendar waits for a
    // reset.
    d.daily = d.daily_Check = c.day - 1;
    Open("DailyBtn");
    const std::string cell = "DailyBtnPanel/Contents/" + std::to_string(c.day);
    // For a potion day the amount is an index into ys, not a count, and the icon's number is one
    // higher: 22 adds one to ys[22] and shows Good_101_23.
    const std::string icons[] = {"Good_100_1", "Good_100_2", c.key, "Good_101_" + std::to_string(c.amount + 1),
                                 "Good_100_3", "ui/icon_signin"};
    EXPECT_EQ(game->Find(cell + "/Icon")->GetComponent<engine::Image>()->sprite, icons[c.kind]) << "the cell shows the pay";
    const std::string amount = game->Text(cell + "/Amount");
    if (c.kind == Coin || c.kind == Gem) { EXPECT_EQ(amount, std::to_string(c.amount)); }
    if (c.kind == Scrolls) { EXPECT_EQ(amount, "残卷x" + std::to_string(c.amount)); }
    if (c.kind == Nothing) { EXPECT_EQ(amount, "签到"); }
    EXPECT_EQ(SignIn(c.day), "签到成功");
    EXPECT_TRUE(Marked(c.day));
    // Kinds other than the day's own are expected to differ by 0, so a day that pays a second
    // reward on top fails too.
    EXPECT_EQ(d.coin - before.coin, c.kind == Coin ? c.amount : 0);
    EXPECT_EQ(d.gem - before.gem, c.kind == Gem ? c.amount : 0);
    EXPECT_EQ(d.ss - before.ss, c.kind == Scrolls ? c.amount : 0);
    EXPECT_EQ(Potions(d) - Potions(before), c.kind == Potion ? 1 : 0);
    if (c.kind == Potion) { EXPECT_EQ(d.ys[c.amount], before.ys[c.amount] + 1); }
    EXPECT_EQ(d.zhuangbeiList.size() - before.zhuangbeiList.size(), c.kind == Item ? 1u : 0u);
    if (c.kind == Item) { EXPECT_TRUE(HasItem(d, c.key)); }
  }
  // The loop ends with daily_Check at 31. The reset that follows clears the marks and makes day 1
  // claimable again.
  NextDay();  // day 31 claimed: the calendar starts over
  Open("DailyBtn");
  for (int day = 1; day <= DailyBtnPanel::kDays; ++day) EXPECT_FALSE(Marked(day)) << day;
  EXPECT_EQ(SignIn(1), "签到成功");
}

TEST_F(CalendarTest, EachGiftDayPaysOnceADay) {
  const struct {
    int day;
    std::vector<std::string> items;
    int scrolls, potions, gem;
  } days[] = {{1, {"Good_3_7"}, 0, 0, 0},  {2, {"Good_10_2"}, 0, 0, 0}, {3, {}, 5, 0, 0}, {4, {"Good_7_4"}, 0, 0, 0},
              {5, {}, 0, 5, 0},          {6, {}, 0, 0, 500},         {7, {"Good_9_7", "Good_8_8", "Good_7_6"}, 0, 0, 0}};
  MainData& d = Record();
  EXPECT_TRUE(game->Find("MainPanel/giftBtn")->activeSelf());
  for (const auto& c : days) {
    SCOPED_TRACE(c.day);
    Open("giftBtn");
    const std::string row = "GiftBtnPanel/D" + std::to_string(c.day) + "/";
    for (size_t j = 0; j < c.items.size(); ++j)
      EXPECT_EQ(game->Find(row + "Slot" + std::to_string(j + 1) + "/Icon")->GetComponent<engine::Image>()->sprite, c.items[j]);
    if (c.scrolls) { EXPECT_EQ(game->Text(row + "Name1"), "天赋残卷x" + std::to_string(c.scrolls)); }
    if (c.potions) { EXPECT_EQ(game->Text(row + "Name1"), "随机药水x" + std::to_string(c.potions)); }
    if (c.gem) { EXPECT_EQ(game->Text(row + "Name1"), "钻石x" + std::to_string(c.gem)); }
    // Before the claim, the marks stand on the days already taken: on day 5, Check_1 to Check_4
    // are on and Check_5 to Check_7 are off.
    for (int k = 1; k <= GiftBtnPanel::kDays; ++k)
      EXPECT_EQ(game->Find("GiftBtnPanel/Check_" + std::to_string(k))->activeSelf(), k < c.day) << k;
    // Tried before the day's own claim, to show that a later day cannot be taken ahead of it. Day
    // 7 has no later day to try.
    if (c.day < GiftBtnPanel::kDays) { EXPECT_EQ(Gift(c.day + 1), "明日再来"); }
    EXPECT_EQ(Gift(c.day), "领取成功");
    EXPECT_TRUE(game->Find("GiftBtnPanel/Check_" + std::to_string(c.day))->activeSelf());
    EXPECT_EQ(d.zhuangbeiList.size() - before.zhuangbeiList.size(), c.items.size());
    for (const std::string& key : c.items) EXPECT_TRUE(HasItem(d, key)) << key;
    EXPECT_EQ(d.ss - before.ss, c.scrolls);
    EXPECT_EQ(Potions(d) - Potions(before), c.potions);
    EXPECT_EQ(d.gem - before.gem, c.gem);
    if (c.day == 6) { EXPECT_EQ(Saved()->gem, d.gem) << "the diamond day is saved at once"; }
    EXPECT_EQ(Gift(c.day), "已领取");
    if (c.day > 1) { EXPECT_EQ(Gift(c.day - 1), "已领取"); }
    // One reset a pass opens the next gift. The pass for day 7 turns the day as well, so the
    // presses after the loop come on a new day and still find nothing to claim: unlike the
    // calendar, the gift does not start over.
    NextDay();
  }
  Open("giftBtn");
  for (int k = 1; k <= GiftBtnPanel::kDays; ++k) EXPECT_EQ(Gift(k), "已领取");
  hub()->UpdateUIData();
  game->Restart();
  game->Step(0.1);
  StartHub();
  EXPECT_FALSE(game->Find("MainPanel/giftBtn")->activeSelf()) << "all seven claimed: the button is gone";
}

}  // namespace
