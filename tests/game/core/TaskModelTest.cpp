// The task model: targets, status and claims of daily and repeatable rows.
#include "game/core/TaskModel.hpp"

#include <gtest/gtest.h>

#include <iterator>
#include <limits>
#include <string_view>
#include <type_traits>

#include "game/core/GameConstants.hpp"
#include "game/core/MainData.hpp"

namespace {

using game::TaskModel;
using game::TaskRow;
using Status = TaskModel::Status;

// A daily row keeps its target and pays once, while a repeatable row moves on to a higher target
// after each claim. Row 14 with a counter of 6500 passes 3000 and 6000, pays twice and then waits
// for 9000. Reaching a target exactly is enough, as 3 of 3 in row 0 shows, and 2999 of 3000 pays
// nothing. Rows 29 and -1 lie outside the table and give target 0, NotDone and no claim.
TEST(TaskModelTest, ClaimsPayOncePerTargetPassed) {
  struct Case {
    int row;
    int32_t counter, done;
    int claims;      // claims the row pays one after another
    int64_t target;  // the target after them
    Status status;   // the status after them
  };
  // Row 28 climbs by 10,000,000 a claim. After 213 claims its target of 2,140,000,000 is still
  // within a full 32-bit counter, so one more is paid. The next, 2,150,000,000, is above what the
  // counter can hold, which is why targets are 64-bit.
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
    // Packs row and earlier claims into one number for failure messages: 2800214 is row 28 with
    // 214 claims done.
    SCOPED_TRACE(c.row * 100000 + c.done);
    game::MainData d;
    // Cleared so that the totals below hold nothing but the rewards, 5 of each per claim.
    d.gem = 0;
    d.vipExp = 0;
    if (c.row >= 0) {
      d.taskNumber[c.row] = c.counter;
      d.taskDone[c.row] = c.done;
    }
    // The limit of 10 ends the loop even if Claim() never refuses; no case expects more than two.
    int claims = 0;
    while (claims < 10 && TaskModel::Claim(d, TaskRow{c.row})) ++claims;
    EXPECT_EQ(claims, c.claims);
    EXPECT_EQ(d.gem, 5 * c.claims);
    EXPECT_EQ(d.vipExp, 5 * c.claims);
    EXPECT_EQ(TaskModel::Target(d, TaskRow{c.row}), c.target);
    EXPECT_EQ(TaskModel::GetStatus(d, TaskRow{c.row}), c.status);
  }
}

// The counter is shown as it is, not cut to the target, hence 450/300. With 300 claims done, row
// 28 shows its 301st target, 3,010,000,000, which needs 64 bits in the text as well.
TEST(TaskModelTest, RowTextAndStatusTexts) {
  game::MainData d;
  d.taskNumber[2] = 450;
  EXPECT_EQ(TaskModel::RowText(d, TaskRow::DailyMonsters), "[日]击败小怪 450/300");
  d.taskDone[28] = 300;
  EXPECT_EQ(TaskModel::RowText(d, TaskRow::SideBeastDamage), "[支]异兽伤害 0/3010000000");
  EXPECT_EQ(TaskModel::StatusText(Status::NotDone), "<color=#FFFFFF>未完成</color>");
  EXPECT_EQ(TaskModel::StatusText(Status::Claimed), "<color=#FFFFFF>已领取</color>");
  EXPECT_EQ(TaskModel::StatusText(Status::Claimable), "<color=#65DB8C>可领取</color>");
}

TEST(TaskModelTest, CountersSaturateAndTheDailyRestartLeavesLongRows) {
  game::MainData d;
  // Starting five below the limit, the huge addition must stop at the 32-bit maximum instead of
  // wrapping to a negative count.
  d.taskNumber[28] = std::numeric_limits<int32_t>::max() - 5;
  d.AddTask(TaskRow::SideBeastDamage, 1'000'000'000'000);
  EXPECT_EQ(d.taskNumber[28], std::numeric_limits<int32_t>::max());
  // Every counter and claim count starts at 1, so a row that was reset can be told from one left
  // alone.
  for (int row = 0; row < TaskModel::kRows; ++row) d.taskNumber[row] = d.taskDone[row] = 1;
  TaskModel::ResetDaily(d);
  for (int row = 0; row < TaskModel::kRows; ++row) {
    // Daily rows come first in the table, so a single comparison with kLastDailyTask separates
    // them from the long-running ones.
    int expected = TaskRow{row} <= TaskModel::kLastDailyTask ? 0 : 1;
    EXPECT_EQ(d.taskNumber[row], expected) << row;
    EXPECT_EQ(d.taskDone[row], expected) << row;
  }
}

// Saves and the message table address rows by number, so a name that slipped by one place would
// count towards a different task. Comparing the texts catches such a shift.
TEST(TaskModelTest, EachNamedRowIsTheTableRowItNames) {
  struct Case {
    TaskRow row;
    std::string_view text;
  };
  const Case cases[] = {
      {TaskRow::DailyPotions, "[日]使用药水"},          {TaskRow::DailyBosses, "[日]击败BOSS"},
      {TaskRow::DailyMonsters, "[日]击败小怪"},         {TaskRow::DailyBossDungeon, "[日]挑战BOSS副本"},
      {TaskRow::DailyExpDungeon, "[日]挑战经验副本"},   {TaskRow::DailyCoinDungeon, "[日]挑战金币副本"},
      {TaskRow::DailyGemDungeon, "[日]挑战钻石副本"},   {TaskRow::DailyCoinsSpent, "[日]消耗金币"},
      {TaskRow::DailyGemsSpent, "[日]消耗钻石"},        {TaskRow::DailyBooksSpent, "[日]消耗天赋残卷"},
      {TaskRow::DailyShopPurchases, "[日]商店购买物品"}, {TaskRow::MainFloors, "[主]通过地牢"},
      {TaskRow::SidePotions, "[支]使用药水"},           {TaskRow::SideBosses, "[支]击败BOSS"},
      {TaskRow::SideMonsters, "[支]击败小怪"},          {TaskRow::SideBossDungeon, "[支]挑战BOSS副本"},
      {TaskRow::SideExpDungeon, "[支]挑战经验副本"},    {TaskRow::SideCoinDungeon, "[支]挑战金币副本"},
      {TaskRow::SideGemDungeon, "[支]挑战钻石副本"},    {TaskRow::SideCoinsSpent, "[支]消耗金币"},
      {TaskRow::SideGemsSpent, "[支]消耗钻石"},         {TaskRow::SideBooksSpent, "[支]消耗天赋残卷"},
      {TaskRow::SideShopPurchases, "[支]商店购买物品"}, {TaskRow::SidePower, "[支]战力达到"},
      {TaskRow::SideTowerLevel, "[支]魔塔最高层数"},    {TaskRow::SideRealmLevel, "[支]秘境最高层数"},
      {TaskRow::SideDeaths, "[支]死亡次数"},            {TaskRow::SideNegativeStatus, "[支]获得负面状态次数"},
      {TaskRow::SideBeastDamage, "[支]异兽伤害"},
  };
  // A row added to the model without an entry above fails here, before any text is compared.
  ASSERT_EQ(std::size(cases), size_t{TaskModel::kRows});
  for (const Case& c : cases) EXPECT_EQ(game::GameConstants::TaskMessage[game::RowIndex(c.row)], c.text) << game::RowNumber(c.row);
}

// A run mode and a task row are numbers of two kinds: neither passes for the other, nor for a bare int.
static_assert(!std::is_convertible_v<game::GameMode, TaskRow> && !std::is_convertible_v<TaskRow, game::GameMode>);
// For a member function the first argument type is the object it is called on. These checks run at
// compile time, so an overload that accepts a run mode or a plain int stops the build.
static_assert(!std::is_invocable_v<decltype(&game::MainData::AddTask), game::MainData&, game::GameMode, int64_t>);
static_assert(!std::is_invocable_v<decltype(&game::MainData::AddTask), game::MainData&, int, int64_t>);
static_assert(!std::is_invocable_v<decltype(&TaskModel::Claim), game::MainData&, game::GameMode>);

TEST(TaskModelTest, ADungeonEntryRaisesTheRowsItsModeGivesAndTheirTwins) {
  using game::GameMode;
  struct Case {
    GameMode dungeon;
    TaskRow daily, side;
  };
  // RefineDungeon has no row of its own kind here: entering it counts as coins spent. SideTwin()
  // is given the expected daily row, not the result of the first call, so the two mappings are
  // checked independently.
  for (Case c : {Case{GameMode::BossDungeon, TaskRow::DailyBossDungeon, TaskRow::SideBossDungeon},
                 Case{GameMode::ExpDungeon, TaskRow::DailyExpDungeon, TaskRow::SideExpDungeon},
                 Case{GameMode::CoinDungeon, TaskRow::DailyCoinDungeon, TaskRow::SideCoinDungeon},
                 Case{GameMode::GemDungeon, TaskRow::DailyGemDungeon, TaskRow::SideGemDungeon},
                 Case{GameMode::RefineDungeon, TaskRow::DailyCoinsSpent, TaskRow::SideCoinsSpent}}) {
    EXPECT_EQ(game::DungeonEntryRow(c.dungeon), c.daily) << game::ModeNumber(c.dungeon);
    EXPECT_EQ(game::SideTwin(c.daily), c.side) << game::ModeNumber(c.dungeon);
  }
}

}  // namespace
