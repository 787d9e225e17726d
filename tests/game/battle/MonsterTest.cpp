#include <climits>

#include "support/BattleFixture.hpp"
#include "engine/core/Random.hpp"
#include "game/battle/EffectController.hpp"
#include "game/battle/Monster.hpp"

using engine::GameObject;
using game::Monster;

namespace battle_test {
namespace {

class MonsterTest : public BattleFixture {
 protected:
  Monster* Spawn(const char* name, float x, float scale = 0.6f) {
    GameObject* m = pool->GetObject(name, pool->monsterPools, false);
    m->transform().localPosition = {x, 0, 0};
    m->transform().localScale = {scale, scale, scale};
    m->SetActive(true);
    return m->GetComponent<Monster>();
  }
  GameObject* Shot(int durability, const char* name = "shot") {
    GameObject* shot = GameObject::New(name);
    shot->AddComponent<game::EffectController>()->durability = durability;
    return shot;
  }
};

TEST_F(MonsterTest, StatsPerModeFloorTypeAndBoss) {
  struct Case {
    int mode, floor;
    float scale;
    float hp;
    int atk;
    float speed;
  } cases[] = {
      {-1, 8, 0.6f, 80, 16, 0.5f},        // floor type 1 walks faster
      {-1, 7, 0.6f, 84, 14, 0.3f},        // floor type 0: health x 1.2
      {-1, 13, 0.6f, 130, 33, 0.3f},      // floor type 6: attack x 1.3
      {2, 9, 0.6f, 117, 18, 0.3f},        // dungeon run
      {11, 9, 0.6f, 390, 60, 0.3f},       // realm level 3
      {-1, 9, 1.0f, 9000, 73, 0.3f},      // boss: health x 100, attack hpAdd / 20 + 4 x
  };
  d().skill.assign(d().skill.size(), 0);
  d().mjLevel[1] = 3;
  mc->hpAdd = 20;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode * 100 + c.floor);
    mc->mapNumber = game::GameMode{c.mode};
    d().gameLevel = c.floor;
    Monster* m = Spawn(c.scale < 0.85f ? "m1" : "m2", 5, c.scale);
    EXPECT_FLOAT_EQ(m->Hp, c.hp);
    EXPECT_FLOAT_EQ(m->fullHp, c.hp);
    EXPECT_EQ(m->Atk, c.atk);
    EXPECT_FLOAT_EQ(m->speed, c.speed);
    EXPECT_EQ(m->isBoss, c.scale >= 0.85f);
    m->gameObject().SetActive(false);
  }
}

TEST_F(MonsterTest, HitBudgetMissAndBeastHealth) {
  engine::Random::Seed(7);
  mc->atk = 100;
  Monster* m = Spawn("m1", 5);
  GameObject* once = Shot(1);
  GameObject* twice = Shot(2);
  m->BeHit(*once);
  m->BeHit(*twice);
  EXPECT_FALSE(once->activeSelf());
  EXPECT_TRUE(twice->activeSelf());
  EXPECT_EQ(twice->GetComponent<game::EffectController>()->durability, 1);
  m->gameObject().SetActive(false);

  mc->mapNumber = game::BeastMode(1);
  d().yishouHp[1] = 5;
  d().taskNumber[28] = INT_MAX - 1;
  Monster* beast = Spawn("monster7", 5, 1.3f);
  beast->BeHit(*Shot(5));
  EXPECT_EQ(d().yishouHp[1], 0);  // never below 0
  EXPECT_EQ(d().taskNumber[28], INT_MAX);
}

TEST_F(MonsterTest, BandDropsOnceEachAndKillCounts) {
  d().gameLevel = 10;  // 100 health
  mc->atk = 10 + 60 - 9;  // e = 61, so 62..70 a hit; one hit passes 70 %
  d().skill.assign(d().skill.size(), 0);
  Monster* m = Spawn("m3", 5);
  m->BeHit(*Shot(9));
  EXPECT_EQ(m->bossDropNumber, 2);
  m->BeHit(*Shot(9));  // to 0 or less: knock-back, then the death
  Run(1);
  EXPECT_FALSE(m->gameObject().activeSelf());
  EXPECT_EQ(d().taskNumber[2], 1);
  EXPECT_EQ(d().tjNumber[3] + d().tjLevel[3], 2);  // a kill counts twice: at death and at deactivation
}

TEST_F(MonsterTest, DeadBossLeavesTheMonsterList) {
  for (int floor = 0; floor < 3; ++floor) {
    GameObject* boss = pool->GetObject("m5", pool->monsterPools, false);
    boss->name = "m5_Boss";
    boss->transform().localScale = {1, 1, 1};
    boss->SetActive(true);
    boss->SetActive(false);
  }
  EXPECT_TRUE(pool->monsterPools.empty());
}

TEST_F(MonsterTest, StoppedOrDyingMonsterDoesNotWalk) {
  hero->transform().localPosition = {0, 0, 0};
  Monster* still = Spawn("m1", 3);
  still->speed = 0;
  still->StartMove();  // a yellow hit: stands, no division by zero
  Run(0.5f);
  EXPECT_FLOAT_EQ(still->transform().localPosition.x, 3);
  still->Hp = 0;  // dying: a restarted walk (the end of a hit's effects) must not start
  still->speed = 0.3f;
  still->StartMove();
  Run(0.5f);
  EXPECT_FLOAT_EQ(still->transform().localPosition.x, 3);
}

}  // namespace
}  // namespace battle_test
