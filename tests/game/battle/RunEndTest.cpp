// How runs end: a run's monsters and bosses go with it, and the stuck-floor restart drops an end
// of run still to come, so it never moves the main floor on, while a main floor already won stays
// won, also when a run starts before the floor has moved on.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/ui/PanelManager.hpp"
#include "game/battle/LevelEnd.hpp"
#include "game/battle/Monster.hpp"
#include "game/battle/MonsterGenerator.hpp"
#include "game/battle/ObjectPool.hpp"
#include "game/core/GameMode.hpp"
#include "support/HubFixture.hpp"
#include "game/screens/SetBtnPanel.hpp"

namespace {

using game::MainController;
using game::MonsterGenerator;

class RunEndTest : public HubFixture {
 protected:
  static constexpr int kFloor = 12;

  void SetUp() override {
    Boot([](game::MainData& d) {
      MidGame(d);
      d.gameLevel = kFloor;
    });
    StartHub();
    game->Step(1);
  }
  // Starts the realm through its picker; its bosses come out on the first tick.
  void StartRealm(int row) {
    ASSERT_TRUE(game->Click("MainPanel/mijingBtn").ok);
    game->Step(0.4);
    ASSERT_TRUE(game->Click("MjBtnPanel/Item" + std::to_string(row)).ok);
    ASSERT_TRUE(game->Click("MjBtnPanel/DialogYesBtn").ok);
    Sturdy();
    // The first tick comes after an interval of the main floor's range, up to 1 s.
    StepUntil([] { return ActiveMonsters(true) >= 2; });
  }
  void StepUntil(const std::function<bool()>& done, int frames = 120) {
    for (int frame = 0; frame < frames && !done(); ++frame) game->Step(1.0 / 60);
  }
  // Brings the main floor's boss out on the next tick and lets the hero beat it.
  void BeatTheFloorsBoss() {
    Sturdy();
    EndsOnNextTick(200);
    StepUntil([] { return ActiveMonsters(true) == 1; });
    ASSERT_EQ(ActiveMonsters(true), 1) << "the floor's boss is out";
    for (auto& m : game::ObjectPool::Instance->monsterPools)
      if (m && m->activeSelf() && m->name.ends_with("_Boss")) m->GetComponent<game::Monster>()->Hp = 1;
    StepUntil([] { return ActiveMonsters(true) == 0; }, 60 * 30);
    ASSERT_EQ(ActiveMonsters(true), 0) << "the hero beat the boss";
  }
  // Keeps the hero alive through the bosses' blows while the test looks on.
  static void Sturdy() {
    MainController& c = *MainController::Instance;
    c.hp = 1'000'000'000;
    Record().hp = c.hp;
  }
  // A run on its last interval: the next tick ends it on its clock.
  static void EndsOnNextTick(float limit) { MonsterGenerator::Instance->actionTime = limit; }
  static int ActiveMonsters(bool bossesOnly) {
    int count = 0;
    for (auto& m : game::ObjectPool::Instance->monsterPools)
      if (m && m->activeSelf() && (!bossesOnly || m->name.ends_with("_Boss"))) ++count;
    return count;
  }
  void PressRestart() {
    ASSERT_TRUE(game->Click("MainPanel/setBtn").ok);
    game->Step(0.4);
    ASSERT_TRUE(game->Click("SetBtnPanel/Language").ok);
    engine::PanelManager::Close<game::SetBtnPanel>();
  }
};

TEST_F(RunEndTest, ARealmsBossesEndWithTheRunOnItsClockOrByTheRestart) {
  struct Case {
    int row;       // realm row in the picker
    float limit;   // the realm's clock limit
    bool restart;  // left by the stuck-floor restart rather than on the clock
  };
  for (Case c : {Case{1, 320, false}, Case{4, 180, false}, Case{1, 320, true}}) {
    SCOPED_TRACE(c.row * 10 + c.restart);
    Record().mjTime.assign(Record().mjTime.size(), 0);
    StartRealm(c.row);
    ASSERT_GE(ActiveMonsters(true), 2) << "the realm's bosses are out";
    if (c.restart) {
      PressRestart();
    } else {
      EndsOnNextTick(c.limit);
      game->Step(0.3);
    }
    EXPECT_EQ(ActiveMonsters(false), 0) << "no monster of the run is left on the field";
    game->Step(8);
    EXPECT_EQ(MainController::Instance->mapNumber, game::GameMode::MainDungeon);
    EXPECT_EQ(ActiveMonsters(true), 0) << "no boss of the run follows the hero home";
    EXPECT_EQ(Record().gameLevel, kFloor);
  }
}

TEST_F(RunEndTest, TheStuckRestartCancelsARunEndStillToCome) {
  // Pressed during the loot collection, just before the floor move, and while the notice counts.
  for (float after : {0.5f, 2.8f, 4.5f}) {
    SCOPED_TRACE(after);
    MainController::Instance->mapNumber = game::GameMode::ExpDungeon;
    MonsterGenerator& spawner = *MonsterGenerator::Instance;
    spawner.Begin(0.2f, 0.4f, game::GameMode::ExpDungeon);
    EndsOnNextTick(320);
    StepUntil([&spawner] { return !spawner.start; });
    ASSERT_FALSE(spawner.start) << "the run ended on its clock";
    game->Step(after);
    PressRestart();
    EXPECT_EQ(MainController::Instance->mapNumber, game::GameMode::MainDungeon);
    EXPECT_EQ(engine::PanelManager::Get<game::LevelEnd>(), nullptr);
    game->Step(8);
    EXPECT_EQ(Record().gameLevel, kFloor) << "the restart pays no floor";
    EXPECT_EQ(engine::PanelManager::Get<game::LevelEnd>(), nullptr);
    EXPECT_TRUE(spawner.start) << "the floor runs again";
  }
}

TEST_F(RunEndTest, TheStuckRestartKeepsAMainFloorWhoseBossFell) {
  // Pressed during the loot collection, just before the notice opens, and while it counts.
  for (float after : {0.5f, 2.8f, 4.5f}) {
    SCOPED_TRACE(after);
    const int floor = Record().gameLevel;
    const int64_t passed = Record().taskNumber[11];
    BeatTheFloorsBoss();
    game->Step(after);
    PressRestart();
    EXPECT_EQ(Record().gameLevel, floor + 1) << "the won floor is moved at once";
    EXPECT_EQ(engine::PanelManager::Get<game::LevelEnd>(), nullptr);
    game->Step(8);
    EXPECT_EQ(Record().gameLevel, floor + 1) << "and only once";
    EXPECT_EQ(Record().taskNumber[11], passed + 1) << "the floor counts as passed once";
    EXPECT_TRUE(MonsterGenerator::Instance->start) << "the next floor runs";
  }
}

// A run started from the hub in the seconds between the floor boss's fall and the floor's move.
struct RunAfterBoss {
  const char* name;
  const char* button;  // on the hub
  std::vector<std::string> clicks;
  game::GameMode mode;  // the run's mode; the main dungeon for the tower, whose climb leaves the field alone
  float after;  // seconds after the boss fell: in the loot collection (1) or under the notice (4)
};

void PrintTo(const RunAfterBoss& run, std::ostream* out) { *out << run.name << " after " << run.after << " s"; }

class RunAfterBossTest : public RunEndTest, public ::testing::WithParamInterface<RunAfterBoss> {};

TEST_P(RunAfterBossTest, KeepsTheWonFloorAndRunsItsFullTime) {
  const RunAfterBoss& run = GetParam();
  const bool onTheField = run.mode != game::GameMode::MainDungeon;
  game::MainData& d = Record();
  d.yishouHp[0] = 1'000'000'000'000;  // the beast outlasts the look
  BeatTheFloorsBoss();
  game->Step(run.after);
  ASSERT_TRUE(game->Click(std::string("MainPanel/") + run.button).ok);
  game->Step(0.4);
  for (const std::string& control : run.clicks) ASSERT_TRUE(game->Click(control).ok) << control;
  Sturdy();
  if (onTheField) {
    EXPECT_EQ(d.gameLevel, kFloor + 1) << "the won floor moves first";
  }
  // Well past the moment the floor's own end would have come.
  game->Step(8);
  EXPECT_EQ(MainController::Instance->mapNumber, run.mode) << "the run goes on";
  EXPECT_EQ(engine::PanelManager::Get<game::LevelEnd>(), nullptr);
  EXPECT_TRUE(MonsterGenerator::Instance->start);
  if (run.mode == game::GameMode::CoinDungeon) {
    EXPECT_EQ(d.fb[2], 2) << "one entry spent, on a run that ran";
  }
  if (!onTheField) {
    EXPECT_TRUE(d.motaBegin) << "the climb goes on";
  }
  // Then the run ends on its own terms: on its clock, the beast sealed, the climb done.
  if (run.mode == game::GameMode::CoinDungeon || run.mode == game::GameMode::TwinsRealm) EndsOnNextTick(320);
  d.yishouHp[0] = 0;
  const int32_t climbs = d.motaLevel;
  d.motaTimeDiff = 0.01f;
  game->Step(8);
  EXPECT_EQ(MainController::Instance->mapNumber, game::GameMode::MainDungeon);
  EXPECT_EQ(d.gameLevel, kFloor + 1) << "the hero comes back to the won floor";
  if (!onTheField) {
    EXPECT_EQ(d.motaLevel, climbs + 1);
  }
}

const std::vector<std::string> kCoinDungeon = {"MapBtnPanel/Item3", "MapBtnPanel/DialogYesBtn"};

INSTANTIATE_TEST_SUITE_P(
    EveryKindOfRun, RunAfterBossTest,
    ::testing::Values(
        RunAfterBoss{"coin dungeon", "MapBtn", kCoinDungeon, game::GameMode::CoinDungeon, 1},
        RunAfterBoss{"coin dungeon", "MapBtn", kCoinDungeon, game::GameMode::CoinDungeon, 4},
        RunAfterBoss{"realm", "mijingBtn", {"MjBtnPanel/Item1", "MjBtnPanel/DialogYesBtn"},
                     game::GameMode::TwinsRealm, 1},
        RunAfterBoss{"beast", "yishouBtn", {"YiShouBtnPanel/Item1", "YiShouBtnPanel/DialogYesBtn"},
                     game::GameMode::FirstBeast, 4},
        RunAfterBoss{"tower", "huoBtn", {"MoTaPanel/ZButton_YES"}, game::GameMode::MainDungeon, 4}));

}  // namespace
