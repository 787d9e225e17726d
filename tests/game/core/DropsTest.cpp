#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/app/Engine.hpp"
#include "engine/core/GameObject.hpp"
#include "game/battle/ObjectPool.hpp"
#include "game/core/MainController.hpp"

using game::MainController;
using game::MainData;
using game::ObjectPool;

namespace {

class DropsTest : public ::testing::Test {
 protected:
  DropsTest() {
    pool = engine::GameObject::New("ObjectPool")->AddComponent<ObjectPool>();
    mc = engine::GameObject::New("MainController")->AddComponent<MainController>();
    mc->mainData = std::make_unique<MainData>();
  }
  MainData& d() { return *mc->mainData; }

  // The drops lying on the field now, by key.
  std::vector<engine::GameObject*> Shown() {
    std::vector<engine::GameObject*> out;
    for (auto& o : pool->goodPools)
      if (o && o->activeSelf()) out.push_back(o.get());
    return out;
  }
  void ClearField() {
    for (auto* o : Shown()) o->SetActive(false);
  }

  engine::Engine engine;
  ObjectPool* pool = nullptr;
  MainController* mc = nullptr;
};

TEST_F(DropsTest, BossDropsByMode) {
  const struct {
    int mode;
    int levelFirst, level;
    size_t drops;
    int levelFirstAfter;
  } cases[] = {
      {0, 0, 1, 6, 0},     // boss dungeon
      {-1, 4, 5, 6, 5},    // main dungeon, first clear of floor 5
      {-1, 5, 5, 1, 5},    // the same floor again
      {-1, 9, 5, 1, 9},    // a lower floor than the highest rewarded
      {12, 0, 1, 6, 0},    // secret realm
      {101, 0, 1, 6, 0},   // strange beast
  };
  mc->wuxing = 250;
  for (auto c : cases) {
    ClearField();
    mc->mapNumber = game::GameMode{c.mode};
    d().gameLevel_first = c.levelFirst;
    d().gameLevel = c.level;
    d().exp = 0;
    mc->DropItems(true, {1, 2, 0});
    auto shown = Shown();
    ASSERT_EQ(shown.size(), c.drops) << "mode " << c.mode;
    EXPECT_EQ(d().gameLevel_first, c.levelFirstAfter) << "mode " << c.mode;
    // Each boss drop grants 100 + insight / 100 experience at once, whatever it drops.
    EXPECT_EQ(d().exp, static_cast<int>(c.drops) * 102) << "mode " << c.mode;
  }
}

TEST_F(DropsTest, SixBossDropsSpreadInARowAbove) {
  mc->mapNumber = game::GameMode::BossDungeon;
  mc->DropItems(true, {1, 2, 0});
  auto shown = Shown();
  ASSERT_EQ(shown.size(), 6u);
  for (int j = 0; j < 6; ++j) {
    engine::Vector3 at = shown[j]->transform().position();
    EXPECT_NEAR(at.x, 1 - 0.92f + 0.42f * j, 1e-5f);
    EXPECT_NEAR(at.y, 2.4f, 1e-5f);
    EXPECT_EQ(shown[j]->name.rfind("Good_", 0), 0u);
    EXPECT_NE(shown[j]->name, "Good_100_0");  // a boss never drops experience
  }
}

// Dungeon monsters drop only their dungeon's reward, boss or not, and add no experience.
TEST_F(DropsTest, DungeonDropsOnlyTheirReward) {
  const struct {
    int mode;
    std::vector<std::string> keys;
  } cases[] = {
      {1, {"Good_100_0"}},
      {2, {"Good_100_1"}},
      {3, {"Good_100_2"}},
      {4, {"Good_100_4", "Good_100_5", "Good_100_6", "Good_100_7", "Good_100_8", "Good_100_9"}},
  };
  for (const auto& c : cases) {
    ClearField();
    mc->mapNumber = game::GameMode{c.mode};
    for (int i = 0; i < 200; ++i) mc->DropItems(i % 2 == 0, {});
    auto shown = Shown();
    EXPECT_FALSE(shown.empty()) << "mode " << c.mode;
    for (auto* o : shown) EXPECT_NE(std::find(c.keys.begin(), c.keys.end(), o->name), c.keys.end()) << o->name;
    EXPECT_EQ(d().exp, 0);
  }
  ClearField();
  mc->mapNumber = game::GameMode::BossDungeon;
  for (int i = 0; i < 50; ++i) mc->DropItems(false, {});
  EXPECT_TRUE(Shown().empty()) << "a regular monster of the boss dungeon drops nothing";
}

TEST_F(DropsTest, MainDungeonMonstersGiveExperienceAndSometimesLoot) {
  mc->mapNumber = game::GameMode::MainDungeon;
  mc->wuxing = 1000;
  for (int i = 0; i < 100; ++i) mc->DropItems(false, {});
  EXPECT_EQ(d().exp, 100 * 15);
  EXPECT_FALSE(Shown().empty());
}

// Pooled drops are reused once the pickup has hidden them.
TEST_F(DropsTest, HiddenDropsAreReused) {
  mc->mapNumber = game::GameMode::ExpDungeon;
  for (int i = 0; i < 200; ++i) {
    mc->DropItems(false, {});
    ClearField();
  }
  EXPECT_EQ(pool->goodPools.size(), 1u);
}

TEST_F(DropsTest, InstantPotions) {
  const struct {
    int kind;
    float buffBefore, buffAfter;
    int hpAfter;
    bool instant;
  } cases[] = {
      {0, 5, 0, 400, true},     {0, 30, 20, 400, true},  {6, 15, 0, 400, true}, {8, 50, 50, 650, true},
      {12, 90, 0, 400, true},   {14, 50, 50, 500, true}, {3, 50, 50, 400, false},
  };
  mc->hp = 500;
  for (auto c : cases) {
    d().hp = 400;
    mc->buffTime = c.buffBefore;
    EXPECT_EQ(mc->UseYaoshui(c.kind), c.instant) << "kind " << c.kind;
    EXPECT_EQ(mc->buffTime, c.buffAfter) << "kind " << c.kind;
    EXPECT_EQ(d().hp, c.hpAfter) << "kind " << c.kind;
  }
}

TEST_F(DropsTest, SpendingCountsTheWholeAmount) {
  d().coin = 300;
  d().gem = 50;
  d().ss = 4;
  mc->UseCoin(500);
  mc->UseGem(80);
  mc->UseBook(3);
  mc->RandomSkillBooks(12);
  EXPECT_EQ(d().coin, 0);   // coins never go below zero
  EXPECT_EQ(d().gem, -30);  // diamonds are checked by the callers
  EXPECT_EQ(d().ss, 16);    // the talent screen takes its scrolls itself
  const std::pair<int, int> rows[] = {{7, 500}, {19, 500}, {8, 80}, {20, 80}, {9, 3}, {21, 3}, {10, 0}, {22, 0}};
  for (auto [row, value] : rows) EXPECT_EQ(d().taskNumber[row], value) << "task row " << row;
  d().coin = 10;
  mc->UseCoin(INT32_MIN);  // a nonsense amount saturates rather than overflowing
  EXPECT_EQ(d().coin, INT32_MAX);
}

}  // namespace
