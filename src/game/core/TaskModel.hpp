// The task model: 29 task rows, each a counter in MainData::taskNumber, a target and a claim in
// MainData::taskDone. Rows 0..10 are daily (one claim a day), rows 11..28 repeat against a target
// that grows by one base target per claim. Raisers add through MainData::AddTask or set a row.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "game/core/MainData.hpp"

namespace game {

class TaskModel {
 public:
  static constexpr int kRows = 29;

  // The rows, as MainData::taskNumber and taskDone index them. Each daily row 0..10 has a side twin
  // twelve rows on that every raiser raises with it; rows 23..25 record a current value.
  static constexpr int kDailyPotions = 0;        // potions drunk from the potion screen
  static constexpr int kDailyBosses = 1;         // bosses killed outside realms and beast fights
  static constexpr int kDailyMonsters = 2;       // regular monsters killed
  static constexpr int kDailyBossDungeon = 3;    // entries of dungeon run 0; runs 1..4 follow on
  static constexpr int kDailyExpDungeon = 4;
  static constexpr int kDailyCoinDungeon = 5;
  static constexpr int kDailyGemDungeon = 6;
  static constexpr int kDailyCoinsSpent = 7;     // also raised by an entry of the refine dungeon
  static constexpr int kDailyGemsSpent = 8;
  static constexpr int kDailyBooksSpent = 9;     // talent scrolls
  static constexpr int kDailyShopPurchases = 10;
  static constexpr int kMainFloors = 11;         // floors and runs ended with the end-of-floor notice
  static constexpr int kSidePotions = 12;
  static constexpr int kSideBosses = 13;
  static constexpr int kSideMonsters = 14;
  static constexpr int kSideBossDungeon = 15;
  static constexpr int kSideExpDungeon = 16;
  static constexpr int kSideCoinDungeon = 17;
  static constexpr int kSideGemDungeon = 18;
  static constexpr int kSideCoinsSpent = 19;
  static constexpr int kSideGemsSpent = 20;
  static constexpr int kSideBooksSpent = 21;
  static constexpr int kSideShopPurchases = 22;
  static constexpr int kSidePower = 23;          // record: the combat power
  static constexpr int kSideTowerLevel = 24;     // record: the tower level
  static constexpr int kSideRealmLevel = 25;     // record: the highest realm level
  static constexpr int kSideDeaths = 26;
  static constexpr int kSideNegativeStatus = 27;  // negative statuses taken from boss blows
  static constexpr int kSideBeastDamage = 28;     // damage dealt to strange beasts
  static constexpr int kLastDailyTask = kDailyShopPurchases;
  static constexpr int kClaimGem = 5;
  static constexpr int kClaimVipExp = 5;

  enum class Status { NotDone, Claimed, Claimable };

  // TaskNumber[k] for a daily row, TaskNumber[k] x (taskDone[k] + 1) for a repeatable one; 64 bits,
  // so a large claim count cannot wrap the target. 0 for a row outside the table.
  static int64_t Target(const MainData& d, int k);
  static Status GetStatus(const MainData& d, int k);
  // The status as the rich text a row shows.
  static std::string_view StatusText(Status status);
  // "<TaskMessage[k]> <counter>/<target>".
  static std::string RowText(const MainData& d, int k);
  // Pays a claimable row (5 diamonds, 5 activity experience) and counts the claim; false, with
  // nothing changed, when the row is not claimable now.
  static bool Claim(MainData& d, int k);
  // Daily rows 0..10 start over: counters and claims to 0.
  static void ResetDaily(MainData& d);

 private:
  static bool InTable(const MainData& d, int k);
};

}  // namespace game
