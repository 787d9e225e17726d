#include <gtest/gtest.h>

#include <set>

#include "game/battle/ObjectPool.hpp"
#include "game/battle/PlayerGenerator.hpp"
#include "game/core/JsonFileSystem.hpp"
#include "game/core/MainController.hpp"
#include "game/screens/MainPanel.hpp"
#include "support/GameHarness.hpp"

namespace {

using game::MainController;

// From a new game with a starter sword and its first attribute points the hero fights by itself for fifteen minutes of game time:
// it goes down floor after floor, and coins, experience and equipment reach the saved record,
// which is written again about every 10 s.
TEST(HeroFightsDownTest, FifteenMinutesOfBattleFromANewGame) {
  test::GameHarness game;
  game.Step(1);
  MainController* controller = MainController::Instance;
  ASSERT_NE(controller, nullptr);
  controller->mainData->guideType = 1;  // the starter weapon is given below, not chosen on its screen
  ASSERT_TRUE(game.Click("StartPanel/StartBtn").ok) << "the title's start button";
  game.Step(1);
  if (!game::PlayerGenerator::Instance || !game::PlayerGenerator::Instance->playerController)
    controller->mainPanel->GameLevelAdd(0, 0);
  game.Step(4);
  ASSERT_TRUE(game::PlayerGenerator::Instance && game::PlayerGenerator::Instance->playerController);
  game::PlayerGenerator::Instance->playerController->ChangeWeaponRight("Weapon_3_1", 3);
  // The player's first attribute points, spent on constitution and agility: a bare new hero
  // can lose whole floors to the boss, depending on the draws.
  controller->mainData->tz = 150;
  controller->mainData->mj = 60;
  controller->mainPanel->UpdateUIData();
  // Equipment drops are rare; one lies at the hero's feet so that the bag is sure to see one.
  game::ObjectPool* pool = game::ObjectPool::Instance;
  engine::GameObject* drop = pool->GetObject("Good_3_1", pool->goodPools, false);
  drop->transform().SetPosition(game::PlayerGenerator::Instance->player->transform().position());
  drop->SetActive(true);

  const int startFloor = controller->mainData->gameLevel;
  std::set<int> savedCoins;
  for (int window = 0; window < 90; ++window) {
    game.Step(10);
    if (auto saved = game::JsonFileSystem::LoadFromJson("mainData")) savedCoins.insert(saved->coin);
  }
  auto saved = game::JsonFileSystem::LoadFromJson("mainData");
  ASSERT_TRUE(saved.has_value());
  EXPECT_GE(saved->gameLevel, startFloor + 2) << "several floors down";
  EXPECT_GT(saved->coin, 500);
  EXPECT_GT(saved->exp + (saved->level - 1) * 200, 0);
  EXPECT_FALSE(saved->zhuangbeiList.empty()) << "equipment collected into the bag";
  EXPECT_GT(savedCoins.size(), 30u) << "the record is saved again and again as the coins grow";
}

}  // namespace
