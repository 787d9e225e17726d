// Loot drops on the battle field, the instant potions and the spending of currencies.
#include <algorithm>

#include "game/battle/DropFall.hpp"
#include "game/battle/ObjectPool.hpp"
#include "game/battle/PlayerGenerator.hpp"
#include "game/core/MainController.hpp"
#include "game/core/TaskModel.hpp"
#include "game/core/MainControllerRolls.hpp"
#include "game/core/SafeMath.hpp"

namespace game {

namespace {

using rolls::RandomEquipmentKey;
using rolls::Roll;

}  // namespace

// The run mode alone decides what a kill pays. The four single-reward dungeons ignore isBoss, a
// boss dungeon pays nothing for ordinary monsters, and modes without a case of their own pay six
// boss drops for a boss.
void MainController::DropItems(bool isBoss, engine::Vector3 position) {
  if (!mainData) return;
  switch (mapNumber) {
    case GameMode::BossDungeon:
      if (isBoss) DropSixBoss(position);
      return;
    case GameMode::ExpDungeon: DropExp(position); return;
    case GameMode::CoinDungeon: DropCoin(position); return;
    case GameMode::GemDungeon: DropGem(position); return;
    case GameMode::RefineDungeon: DropHS(position); return;
    case GameMode::MainDungeon:
      if (!isBoss) {
        DropMonster(position);
      } else if (mainData->gameLevel_first < mainData->gameLevel) {
        // The first clear of a floor pays six boss drops.
        mainData->gameLevel_first = mainData->gameLevel;
        // gameLevel_first was raised just before, so the bonus cannot repeat: at 4 with gameLevel
        // 5 this kill pays six drops, and the next boss on floor 5 finds 5 < 5 false and pays one.
        DropSixBoss(position);
      } else {
        DropBoss(position);
      }
      return;
    default:
      if (isBoss) DropSixBoss(position);
      else DropMonster(position);
  }
}

// Six separate DropBoss calls, so the experience is granted six times as well. The x offsets run
// from -0.92 to +1.18 in steps of 0.42.
void MainController::DropSixBoss(engine::Vector3 position) {
  for (int j = 0; j < 6; ++j) DropBoss({position.x - 0.92f + 0.42f * j, position.y, position.z});
}

void MainController::DropBoss(engine::Vector3 position) {
  if (!mainData) return;
  // Experience is granted even if no object can be placed afterwards. The division truncates:
  // wuxing 250 gives 2 + 100 = 102.
  mainData->exp = SatAdd(mainData->exp, wuxing / 100 + 100);
  // 25 equal outcomes: 0 to 2 draw one of nine Good_100 keys, 3 a Good_101 key, 4 equipment, and
  // the other 20 keep Good_100_1.
  int r = Roll(0, 24);
  std::string key = "Good_100_1";
  if (r <= 2) key = "Good_100_" + std::to_string(Roll(1, 9));
  else if (r == 3) key = "Good_101_" + std::to_string(Roll(1, 25));
  else if (r == 4) key = RandomEquipmentKey();
  PlaceDrop(key, position);
}

void MainController::DropMonster(engine::Vector3 position) {
  if (!mainData) return;
  // 200 equal outcomes: 0, 1 and 2 are the rare drops, 151 to 199 (49 of 200) give Good_100_1, and
  // 3 to 150 leave only the experience.
  int r = Roll(0, 199);
  mainData->exp = SatAdd(mainData->exp, wuxing / 100 + 5);
  if (r == 0) PlaceDrop("Good_101_" + std::to_string(Roll(1, 25)), position);
  else if (r == 1) PlaceDrop("Good_100_" + std::to_string(Roll(1, 9)), position);
  else if (r == 2) PlaceDrop(RandomEquipmentKey(), position);
  else if (r >= 151) PlaceDrop("Good_100_1", position);
}

void MainController::DropExp(engine::Vector3 position) {
  if (Roll(0, 9) == 0) PlaceDrop("Good_100_0", position);
}

void MainController::DropCoin(engine::Vector3 position) {
  if (Roll(0, 9) == 0) PlaceDrop("Good_100_1", position);
}

void MainController::DropGem(engine::Vector3 position) {
  if (Roll(0, 9) == 0) PlaceDrop("Good_100_2", position);
}

// One kill in 40 drops something, evenly spread over the six keys Good_100_4 to Good_100_9.
void MainController::DropHS(engine::Vector3 position) {
  if (Roll(0, 39) == 0) PlaceDrop("Good_100_" + std::to_string(Roll(4, 9)), position);
}

// Drops appear 0.4 above the place of the kill and fall to the ground.
void MainController::PlaceDrop(const std::string& key, engine::Vector3 position) {
  if (!ObjectPool::Instance || !Player::FieldTakes(key)) return;
  engine::GameObject* drop = ObjectPool::Instance->GetObject(key, ObjectPool::Instance->goodPools, false);
  if (!drop) return;
  // Placed before it is activated, so a pooled object does not appear where it was last used.
  drop->transform().SetPosition({position.x, position.y + 0.4f, position.z});
  drop->SetActive(true);
  DropFall::Start(*drop);
}

// Returns true only for kinds 0, 6, 8, 12 and 14, which work at once. The bar update below runs
// for every kind.
bool MainController::UseYaoshui(int kind) {
  if (!mainData) return false;
  bool instant = true;
  switch (kind) {
    case 0: buffTime -= 10; break;
    case 6: buffTime -= 20; break;
    // mainData->hp is the saved current value, while hp is the derived statistic: a derived 401
    // restores 200.
    case 8: mainData->hp = SatAdd(mainData->hp, ToInt32Saturated(static_cast<double>(hp) * 0.5)); break;
    case 12: buffTime = 0; break;
    case 14: mainData->hp = hp; break;
    default: instant = false;
  }
  Player* hero = PlayerGenerator::Instance ? PlayerGenerator::Instance->playerController.get() : nullptr;
  // A reduction may overshoot: 4 seconds minus 10 gives -6, which is set back to 0.
  if (buffTime <= 0) {
    buffTime = 0;
    if (hero) hero->ChangeFace(0);
  }
  if (hero) hero->UpdateBar();
  return instant;
}

void MainController::RandomSkillBooks(int number) {
  if (mainData) mainData->ss = SatAdd(mainData->ss, number);
}

void MainController::UseCoin(int amount) {
  if (!mainData) return;
  mainData->AddTask(TaskRow::DailyCoinsSpent, amount);
  mainData->AddTask(TaskRow::SideCoinsSpent, amount);
  // The tasks count the full amount, but the balance stops at 0: 30 coins less 50 leave 0.
  // Widening before the negation keeps the lowest int from overflowing.
  mainData->coin = std::max(0, SatAdd(mainData->coin, -int64_t{amount}));
}

void MainController::UseGem(int amount) {
  if (!mainData) return;
  mainData->AddTask(TaskRow::DailyGemsSpent, amount);
  mainData->AddTask(TaskRow::SideGemsSpent, amount);
  mainData->gem = SatAdd(mainData->gem, -int64_t{amount});
}

// Only the two task rows change here; ss, which RandomSkillBooks raises, stays as it is.
void MainController::UseBook(int amount) {
  if (!mainData) return;
  mainData->AddTask(TaskRow::DailyBooksSpent, amount);
  mainData->AddTask(TaskRow::SideBooksSpent, amount);
}

}  // namespace game
