#include <algorithm>

#include "support/BattleFixture.hpp"
#include "game/battle/HitPanel.hpp"
#include "game/battle/Monster.hpp"

using engine::GameObject;
using game::Monster;

namespace battle_test {
namespace {

class BossAttackTest : public BattleFixture {
 protected:
  BossAttackTest() {
    d().level = 40;  // dodge 0 is below a quarter of the level: every blow lands
    d().hp = 100000;
    PlaceSpawnPoints();
    spawner->Begin(0.4f, 1, game::GameMode::MainDungeon);
    spawner->StopUpdate();
    hero->transform().localPosition = {0, 0, 0};
  }
  Monster* Boss(float x) {
    GameObject* boss = spawner->SpawnBoss("m1", {x, 0, 0}, 1, false);
    return boss->GetComponent<Monster>();
  }
  int Regulars() {
    int n = 0;
    for (auto& m : pool->monsterPools)
      if (m && m->activeSelf() && m->name == "m1") ++n;
    return n;
  }
};

TEST_F(BossAttackTest, EachPatternEndsWithOneBlow) {
  struct Case {
    const char* what;
    void (Monster::*pattern)();
    float seconds;
    int minions;
  } cases[] = {
      {"charge", &Monster::Charge, 1.5f, 0},
      {"dash", &Monster::Dash, 1.0f, 0},
      {"swap", &Monster::Swap, 0.1f, 0},
      {"hop", &Monster::Hop, 0.6f, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Run(0.5f);  // the blow window of the last case is over
    Monster* boss = Boss(2);
    int before = d().hp;
    int regulars = Regulars();
    (boss->*c.pattern)();
    Run(c.seconds);
    EXPECT_LT(d().hp, before);
    EXPECT_EQ(Regulars() - regulars, c.minions);
    boss->gameObject().SetActive(false);
    hero->transform().localPosition = {0, 0, 0};
  }
}

TEST_F(BossAttackTest, CycleSkipsAFarHeroAndJumpsBackFromANearOne) {
  Monster* far = Boss(3.2f);
  int before = d().hp;
  Run(5);  // one cycle of 4.5 s: too far, nothing
  EXPECT_EQ(d().hp, before);
  far->gameObject().SetActive(false);
  Monster* near = Boss(0.5f);
  Run(4.6f);
  EXPECT_LT(d().hp, before);
  EXPECT_NEAR(near->transform().position().x, spawner->point1.x, 1e-4);
}

TEST_F(BossAttackTest, SpeedUpAtActivationKeepsTheShortPeriod) {
  d().addSpeedTime = 10;
  Monster* boss = Boss(0.5f);
  d().addSpeedTime = 0;
  int before = d().hp;
  Run(2.3f);
  EXPECT_LT(d().hp, before);
  boss->speed = 0;  // a yellow hit: cycles skip
  boss->transform().localPosition.x = 0.5f;
  before = d().hp;
  Run(2.3f);
  EXPECT_EQ(d().hp, before);
}

// Monsters have no gravity: a hop that did not come down would leave the boss floating above the
// hero's shots. Hops, also one cut short by another pattern, stay within one hop of the ground.
TEST_F(BossAttackTest, HopsComeBackDownToTheSpawnHeight) {
  Monster* boss = Boss(2);
  const float ground = boss->transform().localPosition.y;
  float highest = ground;
  auto watch = [&](float seconds) {
    for (float t = 0; t < seconds; t += 0.05f) {
      Run(0.05f);
      highest = std::max(highest, boss->transform().localPosition.y);
    }
  };
  for (int hop = 0; hop < 6; ++hop) {
    boss->Hop();
    if (hop % 2) {
      watch(0.2f);
      boss->Charge();  // cuts the hop short in the air
    }
    watch(1.5f);
  }
  boss->Hop();
  watch(1.5f);
  EXPECT_LE(highest, ground + 0.351f);
  EXPECT_NEAR(boss->transform().localPosition.y, ground, 1e-3f) << "back on the ground";
}

TEST_F(BossAttackTest, BeastHopCallsNoMinions) {
  mc->mapNumber = game::BeastMode(0);
  Monster* boss = Boss(2);
  int before = d().hp;
  boss->Hop();
  Run(0.6f);
  EXPECT_LT(d().hp, before);
  EXPECT_EQ(Regulars(), 0);
}

}  // namespace
}  // namespace battle_test
