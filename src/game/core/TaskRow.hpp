// The 29 task rows, as MainData::taskNumber and taskDone index them (their numbers are the save
// file's). Each daily row has a side twin twelve rows on that every raiser raises with it; rows
// SidePower..SideRealmLevel record a current value.
#pragma once
#include <cstddef>

#include "game/core/GameMode.hpp"

namespace game {

enum class TaskRow : int {
  DailyPotions = 0,        // potions drunk from the potion screen
  DailyBosses = 1,         // bosses killed outside realms and beast fights
  DailyMonsters = 2,       // regular monsters killed
  DailyBossDungeon = 3,    // entries of the boss dungeon; the other dungeons' follow in dungeon order
  DailyExpDungeon = 4,
  DailyCoinDungeon = 5,
  DailyGemDungeon = 6,
  DailyCoinsSpent = 7,     // also raised by an entry of the refine dungeon
  DailyGemsSpent = 8,
  DailyBooksSpent = 9,     // talent scrolls
  DailyShopPurchases = 10,
  MainFloors = 11,         // floors and runs ended with the end-of-floor notice
  SidePotions = 12,
  SideBosses = 13,
  SideMonsters = 14,
  SideBossDungeon = 15,
  SideExpDungeon = 16,
  SideCoinDungeon = 17,
  SideGemDungeon = 18,
  SideCoinsSpent = 19,
  SideGemsSpent = 20,
  SideBooksSpent = 21,
  SideShopPurchases = 22,
  SidePower = 23,          // record: the combat power
  SideTowerLevel = 24,     // record: the tower level
  SideRealmLevel = 25,     // record: the highest realm level
  SideDeaths = 26,
  SideNegativeStatus = 27,  // negative statuses taken from boss blows
  SideBeastDamage = 28,     // damage dealt to strange beasts
};

constexpr int RowNumber(TaskRow row) { return static_cast<int>(row); }
// The row's place in MainData::taskNumber and taskDone.
constexpr std::size_t RowIndex(TaskRow row) { return static_cast<std::size_t>(row); }

// A daily row's side twin.
constexpr TaskRow SideTwin(TaskRow daily) { return TaskRow{RowNumber(daily) + 12}; }

// The daily row an entry of a dungeon raises: dungeon d's mode is d, and its row is d rows past the
// boss dungeon's. So the refine dungeon, the fifth, raises the coins-spent row.
constexpr TaskRow DungeonEntryRow(GameMode dungeon) {
  return TaskRow{RowNumber(TaskRow::DailyBossDungeon) + DungeonIndex(dungeon)};
}

}  // namespace game
