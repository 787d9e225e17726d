// The shared stage of the battle benches: the real game headless in a fresh folder, the hub open
// past its starter weapon, frame timing against a 60 Hz frame, and a count of the monsters alive.
#pragma once
#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/sdl/AppHost.hpp"
#include "engine/core/Log.hpp"
#include "game/GameBoot.hpp"
#include "game/battle/ObjectPool.hpp"
#include "game/core/JsonFileSystem.hpp"
#include "game/core/MainController.hpp"

namespace bench {

constexpr double kFrameMs = 1000.0 / 60;

inline double ThreadCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// Monsters (bosses included) active on the field now.
inline int MonstersAlive() {
  int alive = 0;
  for (auto& monster : game::ObjectPool::Instance->monsterPools) alive += monster && monster->activeInHierarchy();
  return alive;
}

// The game in its own data folder, removed again at the end; prepare edits the new record before the
// title's start button is pressed.
class BattleStage {
 public:
  BattleStage(const std::string& folder, const std::function<void(game::MainData&)>& prepare)
      : dataDir_(std::filesystem::temp_directory_path() / folder) {
    engine::Log::SetConsole(false);
    std::error_code ec;
    std::filesystem::remove_all(dataDir_, ec);
    engine::AppOptions options;
    options.headless = true;
    options.seed = 7;
    options.dataDir = dataDir_;
    host_ = std::make_unique<engine::AppHost>(options);
    if (!host_->Start(&game::Boot, error_)) return;
    host_->Step(1);
    prepare(*game::MainController::Instance->mainData);
    host_->Click("StartPanel/StartBtn");
    host_->Step(1);
  }
  // The quit's save lands before the folder goes.
  ~BattleStage() {
    host_.reset();
    game::JsonFileSystem::WaitForSaves();
    std::error_code ec;
    std::filesystem::remove_all(dataDir_, ec);
  }

  const std::string& error() const { return error_; }
  engine::AppHost& host() { return *host_; }

  // One 60 Hz frame, timed on its own: the manual time of the iteration, and the frame's wall and
  // CPU time added to the totals that the counters report.
  void MeasuredFrame(benchmark::State& state) {
    const auto wallStart = std::chrono::steady_clock::now();
    const double cpuStart = ThreadCpuMs();
    host_->Step(1.0 / 60);
    const double wallMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wallStart).count();
    wallMs_ += wallMs;
    cpuMs_ += ThreadCpuMs() - cpuStart;
    alive_ += MonstersAlive();
    state.SetIterationTime(wallMs / 1e3);
  }
  // Wall clock counts the time other processes took the core; CPU time is the frame's own work.
  void Report(benchmark::State& state) const {
    state.counters["frame_share_percent"] = Share(wallMs_);
    state.counters["frame_cpu_share_percent"] = Share(cpuMs_);
    state.counters["monsters_alive"] = benchmark::Counter(alive_, benchmark::Counter::kAvgIterations);
  }

 private:
  // The share of a 60 Hz frame that the measured frames took on average, in percent.
  static benchmark::Counter Share(double spentMs) {
    return benchmark::Counter(spentMs / kFrameMs * 100, benchmark::Counter::kAvgIterations);
  }

  std::filesystem::path dataDir_;
  std::unique_ptr<engine::AppHost> host_;
  std::string error_;
  double wallMs_ = 0, cpuMs_ = 0, alive_ = 0;
};

}  // namespace bench
