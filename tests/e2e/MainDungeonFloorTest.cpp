#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/ui/PanelManager.hpp"
#include "game/battle/MonsterGenerator.hpp"
#include "game/battle/ObjectPool.hpp"
#include "game/battle/PlayerGenerator.hpp"
#include "game/core/MainController.hpp"
#include "game/screens/MainPanel.hpp"
#include "support/GameHarness.hpp"

namespace {

using game::MainController;

// A new game on the main dungeon: regular monsters come on the spawner's clock, the boss at 200,
// and its death shows the end-of-floor notice and then starts the next floor.
TEST(MainDungeonFloorTest, RegularsThenBossThenNoticeThenNextFloor) {
  test::GameHarness game;
  game.Step(1);
  MainController* controller = MainController::Instance;
  ASSERT_NE(controller, nullptr);
  controller->mainData->guideType = 1;  // the starter weapon is given below, not chosen on its screen
  ASSERT_TRUE(game.Click("StartPanel/StartBtn").ok);
  game.Step(1);
  if (!game::PlayerGenerator::Instance || !game::PlayerGenerator::Instance->playerController)
    controller->mainPanel->GameLevelAdd(0, 0);
  game.Step(1);
  ASSERT_TRUE(game::PlayerGenerator::Instance && game::PlayerGenerator::Instance->playerController);
  game::PlayerGenerator::Instance->playerController->ChangeWeaponRight("Weapon_3_1", 3);
  game::MonsterGenerator* spawner = game::MonsterGenerator::Instance;
  game::ObjectPool* pool = game::ObjectPool::Instance;
  ASSERT_TRUE(spawner && pool);

  const int floor = controller->mainData->gameLevel;
  std::set<std::string> regulars;
  bool bossSeen = false, regularAfterBoss = false, noticeSeen = false;
  for (int i = 0; i < 1800 && controller->mainData->gameLevel == floor; ++i) {
    game.Step(0.5);
    for (auto& m : pool->monsterPools) {
      if (!m || !m->activeSelf()) continue;
      if (m->name.ends_with("_Boss")) {
        bossSeen = true;
      } else if (!bossSeen) {
        regulars.insert(m->name);
      } else if (!noticeSeen && regulars.count(m->name) == 0) {
        regularAfterBoss = true;
      }
    }
    // A death notice restarts the same floor; only the boss's notice moves on.
    if (engine::PanelManager::IsOpen("LevelEnd") && game.Text("LevelEnd/MessageText") == "击败Boss 进入下层")
      noticeSeen = true;
  }
  EXPECT_EQ(regulars, (std::set<std::string>{"m" + std::to_string(floor), "m" + std::to_string(floor + 1)}));
  EXPECT_TRUE(bossSeen);
  EXPECT_FALSE(regularAfterBoss);
  EXPECT_TRUE(noticeSeen);
  EXPECT_EQ(controller->mainData->gameLevel, floor + 1);
  game.Step(2);
  EXPECT_TRUE(spawner->start) << "the next floor's spawner runs";
  EXPECT_EQ(spawner->monsterName1, "m" + std::to_string(floor + 1));
  int kinds = 0;
  for (int n : controller->mainData->tjNumber) kinds += n > 0 ? 1 : 0;
  for (int n : controller->mainData->tjLevel) kinds += n > 0 ? 1 : 0;
  EXPECT_GE(kinds, 2) << "the handbook counts kills of the floor's kinds";
}

}  // namespace
