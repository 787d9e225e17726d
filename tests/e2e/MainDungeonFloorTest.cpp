#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/ui/PanelManager.hpp"
#include "engine/ui/Text.hpp"
#include "game/battle/Map.hpp"
#include "game/battle/MonsterGenerator.hpp"
#include "game/battle/ObjectPool.hpp"
#include "game/battle/PlayerGenerator.hpp"
#include "game/core/MainController.hpp"
#include "game/screens/hub/MainPanel.hpp"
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

// Floor changes: the floor never drops below 1, floors cycle through 31 spawn-point groups even
// when the map holds more, the templates wrap at 198, and a return from a run keeps the floor.
TEST(MainDungeonFloorTest, FloorChangesPickFloorGroupTemplatesAndStoryLine) {
  test::GameHarness game;
  game.Step(1);
  MainController* controller = MainController::Instance;
  ASSERT_NE(controller, nullptr);
  controller->mainData->guideType = 1;
  ASSERT_TRUE(game.Click("StartPanel/StartBtn").ok);
  game.Step(4);
  game::MainPanel* hub = controller->mainPanel.get();
  ASSERT_NE(hub, nullptr);
  auto& groups = hub->data()->MapController->playerPointList;
  ASSERT_EQ(groups.size(), 31u);
  groups.emplace_back(engine::GameObject::New("31"));  // a map with a spare group

  const struct {
    int mode, floor, number, newFloor;
    size_t group;
    const char *name1, *name2, *story;
  } cases[] = {
      {-1, 10, -15, 1, 1, "m1", "m2", "主线地牢1层"},
      {-1, 30, 1, 31, 0, "m31", "m32", "主线地牢31层"},
      {-1, 32, 0, 32, 1, "m32", "m33", nullptr},
      {-1, 198, 0, 198, 12, "m0", "m1", nullptr},
      {-1, 197, 0, 197, 11, "m197", "m198", nullptr},
      {101, 12, 5, 12, 12, "m12", "m13", "回到地牢"},
  };
  for (const auto& c : cases) {
    game.Step(3.5);  // the last story line has gone
    controller->mapNumber = game::GameMode{c.mode};
    controller->mainData->gameLevel = c.floor;
    hub->GameLevelAdd(c.number, 0);
    EXPECT_EQ(controller->mapNumber, game::GameMode::MainDungeon) << c.floor;
    EXPECT_EQ(controller->mainData->gameLevel, c.newFloor) << c.floor;
    EXPECT_EQ(game::MonsterGenerator::Instance->mapPoints.get(), groups[c.group].get()) << c.floor;
    EXPECT_EQ(game::PlayerGenerator::Instance->mapPoints.get(), groups[c.group].get()) << c.floor;
    EXPECT_EQ(game::MonsterGenerator::Instance->monsterName1, c.name1) << c.floor;
    EXPECT_EQ(game::MonsterGenerator::Instance->monsterName2, c.name2) << c.floor;
    EXPECT_EQ(hub->StoryMenu->activeSelf(), c.story != nullptr) << c.floor;
    game.Step(2.1);
    if (c.story) {
      EXPECT_EQ(hub->storyText->text, c.story) << c.floor;
    }
  }

  const int64_t passed = controller->mainData->taskNumber[11];
  hub->GameLevelAdd(1, 3);
  EXPECT_EQ(controller->mainData->taskNumber[11], passed + 1) << "a notice through the floor change counts";
  EXPECT_EQ(game.Text("LevelEnd/MessageText"), "击败Boss 进入下层");
}

}  // namespace
