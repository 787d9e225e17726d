// One frame of a crowded battle: a boss floor with 30 monsters, a complete set firing its talent,
// the weapon pattern and taps, set against the 16.7 ms of a 60 Hz frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <string>

#include "engine/app/AppHost.hpp"
#include "engine/core/Log.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/resources/Resources.hpp"
#include "game/battle/MonsterGenerator.hpp"
#include "game/battle/ObjectPool.hpp"
#include "game/battle/Player.hpp"
#include "game/battle/PlayerGenerator.hpp"
#include "game/core/MainController.hpp"
#include "game/screens/MainPanel.hpp"
#include "game/GameBoot.hpp"

namespace {

constexpr double kFrameMs = 1000.0 / 60;

double ThreadCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// The share of a 60 Hz frame that the measured frames took on average, in percent.
benchmark::Counter FrameShare(double spentMs) {
  return benchmark::Counter(spentMs / kFrameMs * 100, benchmark::Counter::kAvgIterations);
}

void CrowdedBattleFrame(benchmark::State& state) {
  engine::Log::SetConsole(false);
  engine::AppOptions options;
  options.headless = true;
  options.seed = 7;
  options.dataDir = std::filesystem::temp_directory_path() / "idle-dungeon-battle-bench";
  std::filesystem::remove_all(options.dataDir);
  engine::AppHost game(options);
  std::string error;
  if (!game.Start(&game::Boot, error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  game.Step(1);
  game::MainController* controller = game::MainController::Instance;
  controller->mainData->guideType = 1;
  game.Click("StartPanel/StartBtn");
  game.Step(1);
  if (!game::PlayerGenerator::Instance->playerController) controller->mainPanel->GameLevelAdd(0, 0);
  game.Step(2);
  game::Player& hero = *game::PlayerGenerator::Instance->playerController;
  hero.ChangeWeaponRight("Weapon_4_2", 5);
  controller->tz4 = 6;
  auto* spawner = game::MonsterGenerator::Instance;
  const engine::Vector3 at = hero.transform().position();
  spawner->SpawnBoss("m1", {at.x - 3, at.y, 0});
  for (int i = 0; i < 30; ++i) spawner->SpawnMonster("m0", {at.x - 1.5f - 0.3f * i, at.y, 0});
  int frame = 0;
  const auto wallStart = std::chrono::steady_clock::now();
  const double cpuStart = ThreadCpuMs();
  for (auto _ : state) {
    if (frame % 60 == 0) {
      hero.LightRound(25);
      hero.Weapon4(9, 0, 0);
    }
    if (frame % 25 == 0) {
      hero.ClickNumber = 0;
      hero.TapAt({at.x - 1, at.y, 0});
    }
    game.Step(1.0 / 60);
    ++frame;
  }
  const double wallMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wallStart).count();
  // Wall clock counts the time other processes took the core; CPU time is the frame's own work.
  state.counters["frame_share_percent"] = FrameShare(wallMs);
  state.counters["frame_cpu_share_percent"] = FrameShare(ThreadCpuMs() - cpuStart);
  std::filesystem::remove_all(options.dataDir);
}
BENCHMARK(CrowdedBattleFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
