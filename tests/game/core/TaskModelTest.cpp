// The task model: targets, status and claims of daily and repeatable rows.
#include "game/core/TaskModel.hpp"

#include <gtest/gtest.h>

#include <iterator>
#include <limits>
#include <string_view>

#include "game/core/GameConstants.hpp"
#include "game/core/MainData.hpp"

namespace {

using game::TaskModel;
using Status = TaskModel::Status;

TEST(TaskModelTest, ClaimsPayOncePerTargetPassed) {
  struct Case {
    int row;
    int32_t counter, done;
    int claims;      // claims the row pays one after another
    int64_t target;  // the target after them
    Status status;   // the status after them
  };
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  for (Case c : {
           Case{14, 6500, 0, 2, 9000, Status::NotDone},
           Case{14, 2999, 0, 0, 3000, Status::NotDone},
           Case{2, 450, 0, 1, 300, Status::Claimed},
           Case{2, 450, 1, 0, 300, Status::Claimed},
           Case{0, 3, 0, 1, 3, Status::Claimed},
           Case{11, 10, 0, 1, 20, Status::NotDone},
           Case{23, 1500, 1, 0, 4000, Status::NotDone},
           Case{28, kMax, 214, 0, 2'150'000'000, Status::NotDone},
           Case{28, kMax, 213, 1, 2'150'000'000, Status::NotDone},
           Case{29, 100, 0, 0, 0, Status::NotDone},
           Case{-1, 100, 0, 0, 0, Status::NotDone},
       }) {
    SCOPED_TRACE(c.row * 100000 + c.done);
    game::MainData d;
    d.gem = 0;
    d.vipExp = 0;
    if (c.row >= 0) {
      d.taskNumber[c.row] = c.counter;
      d.taskDone[c.row] = c.done;
    }
    int claims = 0;
    while (claims < 10 && TaskModel::Claim(d, c.row)) ++claims;
    EXPECT_EQ(claims, c.claims);
    EXPECT_EQ(d.gem, 5 * c.claims);
    EXPECT_EQ(d.vipExp, 5 * c.claims);
    EXPECT_EQ(TaskModel::Target(d, c.row), c.target);
    EXPECT_EQ(TaskModel::GetStatus(d, c.row), c.status);
  }
}

TEST(TaskModelTest, RowTextAndStatusTexts) {
  game::MainData d;
  d.taskNumber[2] = 450;
  EXPECT_EQ(TaskModel::RowText(d, 2), "[日]击败小怪 450/300");
  d.taskDone[28] = 300;
  EXPECT_EQ(TaskModel::RowText(d, 28), "[支]异兽伤害 0/3010000000");
  EXPECT_EQ(TaskModel::StatusText(Status::NotDone), "<color=#FFFFFF>未完成</color>");
  EXPECT_EQ(TaskModel::StatusText(Status::Claimed), "<color=#FFFFFF>已领取</color>");
  EXPECT_EQ(TaskModel::StatusText(Status::Claimable), "<color=#65DB8C>可领取</color>");
}

TEST(TaskModelTest, CountersSaturateAndTheDailyRestartLeavesLongRows) {
  game::MainData d;
  d.taskNumber[28] = std::numeric_limits<int32_t>::max() - 5;
  d.AddTask(28, 1'000'000'000'000);
  EXPECT_EQ(d.taskNumber[28], std::numeric_limits<int32_t>::max());
  for (int row = 0; row < TaskModel::kRows; ++row) d.taskNumber[row] = d.taskDone[row] = 1;
  TaskModel::ResetDaily(d);
  for (int row = 0; row < TaskModel::kRows; ++row) {
    int expected = row <= TaskModel::kLastDailyTask ? 0 : 1;
    EXPECT_EQ(d.taskNumber[row], expected) << row;
    EXPECT_EQ(d.taskDone[row], expected) << row;
  }
}

TEST(TaskModelTest, EachNamedRowIsTheTableRowItNames) {
  struct Case {
    int row;
    std::string_view text;
  };
  const Case cases[] = {
      {TaskModel::kDailyPotions, "[日]使用药水"},          {TaskModel::kDailyBosses, "[日]击败BOSS"},
      {TaskModel::kDailyMonsters, "[日]击败小怪"},         {TaskModel::kDailyBossDungeon, "[日]挑战BOSS副本"},
      {TaskModel::kDailyExpDungeon, "[日]挑战经验副本"},   {TaskModel::kDailyCoinDungeon, "[日]挑战金币副本"},
      {TaskModel::kDailyGemDungeon, "[日]挑战钻石副本"},   {TaskModel::kDailyCoinsSpent, "[日]消耗金币"},
      {TaskModel::kDailyGemsSpent, "[日]消耗钻石"},        {TaskModel::kDailyBooksSpent, "[日]消耗天赋残卷"},
      {TaskModel::kDailyShopPurchases, "[日]商店购买物品"}, {TaskModel::kMainFloors, "[主]通过地牢"},
      {TaskModel::kSidePotions, "[支]使用药水"},           {TaskModel::kSideBosses, "[支]击败BOSS"},
      {TaskModel::kSideMonsters, "[支]击败小怪"},          {TaskModel::kSideBossDungeon, "[支]挑战BOSS副本"},
      {TaskModel::kSideExpDungeon, "[支]挑战经验副本"},    {TaskModel::kSideCoinDungeon, "[支]挑战金币副本"},
      {TaskModel::kSideGemDungeon, "[支]挑战钻石副本"},    {TaskModel::kSideCoinsSpent, "[支]消耗金币"},
      {TaskModel::kSideGemsSpent, "[支]消耗钻石"},         {TaskModel::kSideBooksSpent, "[支]消耗天赋残卷"},
      {TaskModel::kSideShopPurchases, "[支]商店购买物品"}, {TaskModel::kSidePower, "[支]战力达到"},
      {TaskModel::kSideTowerLevel, "[支]魔塔最高层数"},    {TaskModel::kSideRealmLevel, "[支]秘境最高层数"},
      {TaskModel::kSideDeaths, "[支]死亡次数"},            {TaskModel::kSideNegativeStatus, "[支]获得负面状态次数"},
      {TaskModel::kSideBeastDamage, "[支]异兽伤害"},
  };
  ASSERT_EQ(std::size(cases), size_t{TaskModel::kRows});
  for (const Case& c : cases) EXPECT_EQ(game::GameConstants::TaskMessage[c.row], c.text) << c.row;
}

}  // namespace
