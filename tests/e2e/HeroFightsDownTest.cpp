#include <gtest/gtest.h>

#include <set>
#include <string_view>

#include "game/battle/ObjectPool.hpp"
#include "game/battle/PlayerGenerator.hpp"
#include "game/core/JsonFileSystem.hpp"
#include "game/core/MainController.hpp"
#include "game/core/MainData.hpp"
#include "game/screens/hub/MainPanel.hpp"
#include "support/GameHarness.hpp"

namespace {

using game::MainController;

// A new player chooses the starter sword, equips it as the guide shows and spends the attribute
// points as they come; the hero fights by itself for fifteen minutes of game time: it goes down
// floor after floor, and coins, experience and equipment reach the saved record, which is written
// again about every 10 s.
class HeroFightsDownTest : public ::testing::Test {
 protected:
  void Click(std::string_view path) {
    auto result = game.Click(path);
    ASSERT_TRUE(result.ok) << path << ": " << result.error;
    game.Step(0.6);  // past a dialog's pop-in
  }
  // Strength and constitution in turn, while points are left.
  void SpendPoints() {
    for (int i = 0; MainController::Instance->mainData->shuxing > 0 && i < 100; ++i)
      Click(i % 2 ? "MainPanel/tzBtn" : "MainPanel/llBtn");
  }
  test::GameHarness game;
};

TEST_F(HeroFightsDownTest, FifteenMinutesOfBattleFromANewGame) {
  game.Step(1);
  MainController* controller = MainController::Instance;
  ASSERT_NE(controller, nullptr);
  Click("StartPanel/StartBtn");
  Click("WeaponPanel/D3");
  Click("WeaponPanel/ZEnterBtn");
  Click("MainPanel/zhuangbeiPanel/UIGood_3_1");
  Click("ZhuangbeiMessage/YesBtn");
  ASSERT_FALSE(controller->mainData->zhuangbeiAdd[0].empty()) << "the starter sword is worn";
  Click("MainPanel/shuxingBtn");
  SpendPoints();
  // Equipment drops are rare; one lies at the hero's feet so that a pickup into the bag is sure.
  game::ObjectPool* pool = game::ObjectPool::Instance;
  engine::GameObject* drop = pool->GetObject("Good_3_1", pool->goodPools, false);
  drop->transform().SetPosition(game::PlayerGenerator::Instance->player->transform().position());
  drop->SetActive(true);

  const int startFloor = controller->mainData->gameLevel;
  std::set<int> savedCoins;
  for (int window = 0; window < 90; ++window) {
    game.Step(10);
    if (auto saved = game::JsonFileSystem::LoadFromJson("mainData")) savedCoins.insert(saved->coin);
    if (window % 6 == 5) SpendPoints();
  }
  auto saved = game::JsonFileSystem::LoadFromJson("mainData");
  ASSERT_TRUE(saved.has_value());
  EXPECT_GE(saved->gameLevel, startFloor + 2) << "several floors down";
  EXPECT_GT(saved->coin, 500);
  EXPECT_GT(saved->exp + (saved->level - 1) * 200, 0);
  EXPECT_GE(saved->zhuangbeiList.size(), 2u) << "equipment collected into the bag beside the starter sword";
  EXPECT_GT(savedCoins.size(), 30u) << "the record is saved again and again as the coins grow";
  const game::MainData fresh;
  int kinds = 0;
  for (size_t n = 0; n < saved->tjNumber.size(); ++n)
    if (saved->tjNumber[n] > 0 || saved->tjLevel[n] > fresh.tjLevel[n]) ++kinds;
  EXPECT_GE(kinds, 3) << "the handbook counts kills of several monster kinds";
}

}  // namespace
