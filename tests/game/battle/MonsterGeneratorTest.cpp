/*
 * Drives the monster spawner one tick at a time instead of waiting minutes of game time. Begin
 * sets up a mode, then TickAt puts the clock just before a boundary and runs one tick. Outcomes
 * are read from the spawner's fields, the pool's monster list and the saved record. A tick
 * normally moves the clock by twice its interval, which is what the starting values in these tests
 * are built on.
 */
#include <string>

#include "support/BattleFixture.hpp"

namespace battle_test {
namespace {

class MonsterGeneratorTest : public BattleFixture {
 protected:
  // Spawn points are in place before any test body calls Begin; the first test then reads point1.x
  // as -6.
  MonsterGeneratorTest() {
    PlaceSpawnPoints();
  }
  // A tick at a given clock value (before the tick's own step) and interval.
  void TickAt(float clock, float interval) {
    spawner->actionTime = clock;
    spawner->mDuration = interval;
    spawner->Tick();
  }
  // Counts only active monsters, since inactive ones stay in the list for reuse. A suffix such as
  // _Boss narrows the count by the end of the name.
  int Active(const std::string& suffix = "") {
    int n = 0;
    for (auto& m : pool->monsterPools)
      if (m && m->activeSelf() && (suffix.empty() || m->name.ends_with(suffix))) ++n;
    return n;
  }
};

TEST_F(MonsterGeneratorTest, IntervalsAndProgressPerMode) {
  // Mode 2 halves the given interval and mode 11 divides it by six and doubles the progress time
  // to 480. All rows run on one spawner, so their order matters: the last repeats the first to
  // show that Begin resets what the realm changed.
  struct Case {
    float min, max;
    int mode;
    float low, high, progress;
  } cases[] = {
      {0.4f, 1, -1, 0.4f, 1, 240},
      {0.2f, 0.4f, 2, 0.1f, 0.2f, 240},
      {0.2f, 0.4f, 11, 0.2f / 6, 0.4f / 6, 480},
      {0.4f, 1, -1, 0.4f, 1, 240},  // a floor after a realm runs on 240 again
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    spawner->Begin(c.min, c.max, game::GameMode{c.mode});
    EXPECT_FLOAT_EQ(spawner->DurationMin, c.low);
    EXPECT_FLOAT_EQ(spawner->DurationMax, c.high);
    EXPECT_FLOAT_EQ(spawner->progressTime, c.progress);
    EXPECT_FLOAT_EQ(spawner->point1.x, -6);
    EXPECT_FLOAT_EQ(spawner->actionTime, 0);
    EXPECT_TRUE(spawner->start);
  }
}

TEST_F(MonsterGeneratorTest, SpeedUpDoublesTheClockAndIsSpentByIntervals) {
  spawner->Begin(0.4f, 1, game::GameMode::MainDungeon);
  // Any speed-up left at the start of a tick doubles the whole step: 4 x 0.3 = 1.2, though only
  // 0.05 remained. The full interval is then taken off, 0.05 - 0.3 = -0.25, so the next tick runs
  // at the normal 2 x 0.5 and goes from 10 to 11.
  d().addSpeedTime = 0.05f;
  TickAt(0, 0.3f);
  EXPECT_NEAR(d().addSpeedTime, -0.25f, 1e-6);
  EXPECT_FLOAT_EQ(spawner->actionTime, 1.2f);
  TickAt(10, 0.5f);
  EXPECT_FLOAT_EQ(spawner->actionTime, 11);
}

TEST_F(MonsterGeneratorTest, MainDungeonSpawnsUntil200ThenBringsTheBoss) {
  spawner->Begin(0.4f, 1, game::GameMode::MainDungeon);
  TickAt(199.0f, 0.45f);  // 199.9: one more regular monster
  EXPECT_EQ(Active(), 1);
  EXPECT_EQ(Active("_Boss"), 0);
  TickAt(199.9f, 0.05f);  // 200: the boss, and the spawner stops
  EXPECT_EQ(Active("_Boss"), 1);
  EXPECT_FALSE(spawner->start);
  Run(3);
  EXPECT_EQ(Active("_Boss"), 1);  // nothing more comes
  // The regular monster may or may not still be active by now, so only an upper bound holds.
  EXPECT_LE(Active(), 2);
}

TEST_F(MonsterGeneratorTest, TimedRunsEndAfterTheirClock) {
  spawner->Begin(0.2f, 0.4f, game::GameMode::ExpDungeon);
  TickAt(319.8f, 0.1f);  // exactly 320 still spawns
  EXPECT_TRUE(spawner->start);
  EXPECT_EQ(Active(), 1);
  // 319.9 + 0.2 passes 320, so the run ends and the clock goes back to 0.
  TickAt(319.9f, 0.1f);
  EXPECT_FALSE(spawner->start);
  EXPECT_FLOAT_EQ(spawner->actionTime, 0);
}

TEST_F(MonsterGeneratorTest, RealmThirteenQuietWindows) {
  d().mjLevel[3] = 1;
  spawner->Begin(0.2f, 0.4f, game::GameMode::FourEvilsRealm);
  TickAt(0, 0.1f);  // first tick: the four bosses and a regular monster of template 2
  EXPECT_EQ(Active("_Boss"), 4);
  EXPECT_EQ(Active(), 5);
  TickAt(29.8f, 0.1f);  // exactly 30: nothing
  TickAt(100, 0.1f);    // 60..180: nothing
  EXPECT_EQ(Active(), 5);
  // 180 + 0.2 is past the end of the realm: the spawner stops and the realm's level rises from 1
  // to 2.
  TickAt(180, 0.1f);
  EXPECT_FALSE(spawner->start);
  EXPECT_EQ(d().mjLevel[3], 2);
  EXPECT_EQ(d().taskNumber[25], 2);
}

TEST_F(MonsterGeneratorTest, BeastAlreadySealedEndsOnTheFirstTick) {
  d().yishouHp[2] = 0;
  spawner->Begin(0.2f, 0.4f, game::BeastMode(2));
  TickAt(0, 0.1f);
  // Either no boss was made or it is inactive; both count as no fight.
  ASSERT_TRUE(spawner->mboss.get() == nullptr || !spawner->mboss->activeSelf());
  EXPECT_FALSE(spawner->start);
  EXPECT_EQ(spawner->monsterName1, "monster15");
}

TEST_F(MonsterGeneratorTest, RealmTwelveDrawsItsTemplates) {
  spawner->Begin(0.2f, 0.4f, game::GameMode::BirdsRealm);
  // The names are drawn at random and may be equal, so only membership in the set can be checked.
  for (const std::string& name : {spawner->monsterName1, spawner->monsterName2})
    EXPECT_TRUE(name == "m124" || name == "m125" || name == "m126") << name;
}

}  // namespace
}  // namespace battle_test
