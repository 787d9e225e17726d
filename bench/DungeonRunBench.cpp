// One frame of a dungeon run at its densest: the secret realm that spawns on every tick of its
// clock, entered by a level-30 hero and left to fill until over 100 monsters are alive; set
// against the 16.7 ms of a 60 Hz frame, with the average number alive in the measured frames.
#include <benchmark/benchmark.h>

#include "BattleStage.hpp"

namespace {

constexpr int kCrowd = 100;
constexpr int kMaxFillFrames = 60 * 300;

void DungeonRunFrame(benchmark::State& state) {
  bench::BattleStage stage("idle-dungeon-run-bench", [](game::MainData& d) {
    d.guideType = 1;
    d.level = 30;
    d.gameLevel = 40;
  });
  if (!stage.error().empty()) {
    state.SkipWithError(stage.error().c_str());
    return;
  }
  engine::AppHost& game = stage.host();
  game.Step(1);
  for (const char* path : {"MainPanel/mijingBtn", "MjBtnPanel/Item2", "MjBtnPanel/DialogYesBtn"}) {
    if (auto r = game.Click(path); !r.ok) {
      state.SkipWithError((std::string(path) + ": " + r.error).c_str());
      return;
    }
    game.Step(0.5);
  }
  for (int f = 0; bench::MonstersAlive() <= kCrowd && f < kMaxFillFrames; ++f) game.Step(1.0 / 60);
  if (bench::MonstersAlive() <= kCrowd) {
    state.SkipWithError("the run never had over 100 monsters alive");
    return;
  }
  for (auto _ : state) stage.MeasuredFrame(state);
  stage.Report(state);
}
// 15 s of the run once it is full, so the measured frames stay at its densest.
BENCHMARK(DungeonRunFrame)->UseManualTime()->Iterations(60 * 15)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
