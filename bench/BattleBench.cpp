// One frame of a crowded battle: a boss floor with 30 monsters and a boss, topped up before every
// measured frame, a complete set firing its talent, the weapon pattern and taps, set against the
// 16.7 ms of a 60 Hz frame.
#include <benchmark/benchmark.h>

#include <string>

#include "BattleStage.hpp"
#include "game/battle/MonsterGenerator.hpp"
#include "game/battle/ObjectPool.hpp"
#include "game/battle/Player.hpp"
#include "game/battle/PlayerGenerator.hpp"
#include "game/core/MainController.hpp"
#include "game/screens/hub/MainPanel.hpp"

namespace {

constexpr int kCrowd = 30;

// Brings the crowd back to 30 monsters and one boss, in a line in front of the hero.
void TopUp(engine::Vector3 at) {
  int monsters = 0;
  bool boss = false;
  for (auto& m : game::ObjectPool::Instance->monsterPools) {
    if (!m || !m->activeInHierarchy()) continue;
    if (m->name.ends_with("_Boss")) boss = true;
    else ++monsters;
  }
  auto* spawner = game::MonsterGenerator::Instance;
  if (!boss) spawner->SpawnBoss("m1", {at.x - 3, at.y, 0});
  for (int i = monsters; i < kCrowd; ++i) spawner->SpawnMonster("m0", {at.x - 1.5f - 0.3f * i, at.y, 0});
}

void CrowdedBattleFrame(benchmark::State& state) {
  bench::BattleStage stage("idle-dungeon-battle-bench", [](game::MainData& d) { d.guideType = 1; });
  if (!stage.error().empty()) {
    state.SkipWithError(stage.error().c_str());
    return;
  }
  game::MainController* controller = game::MainController::Instance;
  if (!game::PlayerGenerator::Instance->playerController) controller->mainPanel->GameLevelAdd(0, 0);
  stage.host().Step(2);
  game::Player& hero = *game::PlayerGenerator::Instance->playerController;
  hero.ChangeWeaponRight("Weapon_4_2", 5);
  controller->tz4 = 6;
  const engine::Vector3 at = hero.transform().position();
  int frame = 0;
  for (auto _ : state) {
    TopUp(at);
    if (frame % 60 == 0) {
      hero.LightRound(25);
      hero.Weapon4(9, 0, 0);
    }
    if (frame % 25 == 0) {
      hero.ClickNumber = 0;
      hero.TapAt({at.x - 1, at.y, 0});
    }
    stage.MeasuredFrame(state);
    ++frame;
  }
  stage.Report(state);
}
BENCHMARK(CrowdedBattleFrame)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
