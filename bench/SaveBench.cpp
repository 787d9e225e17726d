// Save and load of a record whose bag is full (281 items), through the scrambled file.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>

#include "engine/core/Log.hpp"
#include "engine/io/Files.hpp"
#include "engine/io/Settings.hpp"
#include "game/core/JsonFileSystem.hpp"
#include "game/core/MainData.hpp"

namespace {

constexpr int kFullBag = 281;

game::MainData FullBagRecord() {
  game::MainData data;
  data.id = "176671440012345";
  for (int i = 0; i < kFullBag; ++i) {
    game::ZhuangbeiData item;
    item.name = "Good_" + std::to_string(i % 10 + 1) + "_" + std::to_string(i % 7 + 1);
    item.id = "1766714400" + std::to_string(10000 + i);
    item.need = "敏捷" + std::to_string(i);
    item.level = i + 1;
    item.star = i % 6;
    item.type = i % 11;
    item.tzType = i % 11;
    for (int s = 0; s < 15; ++s) item.shuxing[static_cast<std::size_t>(s)] = i * 3 + s;
    data.zhuangbeiList.push_back(item);
  }
  return data;
}

// A private data folder for the run, removed at exit.
struct BenchFolder {
  std::filesystem::path dir;
  BenchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "save-bench-XXXXXX").string();
    dir = ::mkdtemp(pattern.data());
    engine::Files::SetDataDir(dir);
    engine::Settings::Set("saveKey", "QingLong");
    engine::Log::SetConsole(false);
  }
  ~BenchFolder() { std::filesystem::remove_all(dir); }
};

BenchFolder& Folder() {
  static BenchFolder folder;
  return folder;
}

double Ms(std::chrono::steady_clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// The parts of a full-bag save, timed side by side in each iteration so that the ratios hold on a
// busy machine: serialising alone, the main thread's whole share (serialise, scramble, hand over),
// the writer's share (backup and durable write) and a raw durable write of the same bytes.
void BM_SaveFullBag(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  Folder();
  game::MainData data = FullBagRecord();
  const std::string scrambled = *game::JsonFileSystem::ScrambledText(data, "mainData");
  game::JsonFileSystem::SaveByJson(data, "mainData");
  double serialise = 0, main = 0, writer = 0, raw = 0;
  for (auto _ : state) {
    auto t0 = Clock::now();
    benchmark::DoNotOptimize(game::ToJson(data).dump());
    auto t1 = Clock::now();
    game::JsonFileSystem::SaveInBackground(data, "mainData");
    auto t2 = Clock::now();
    game::JsonFileSystem::WaitForSaves();
    auto t3 = Clock::now();
    game::JsonFileSystem::WriteScrambled(engine::Files::PathOf("mainData"), scrambled);
    auto t4 = Clock::now();
    engine::Files::WriteAllText("raw", scrambled);
    auto t5 = Clock::now();
    serialise += Ms(t1 - t0), main += Ms(t2 - t1), writer += Ms(t4 - t3), raw += Ms(t5 - t4);
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["serialise_ms"] = serialise / n;
  state.counters["main_thread_ms"] = main / n;
  state.counters["writer_ms"] = writer / n;
  state.counters["raw_durable_ms"] = raw / n;
  state.counters["main_over_serialise"] = main / serialise;
  state.counters["writer_over_raw"] = writer / raw;
}
BENCHMARK(BM_SaveFullBag)->Unit(benchmark::kMillisecond);

void BM_LoadFullBag(benchmark::State& state) {
  Folder();
  game::JsonFileSystem::SaveByJson(FullBagRecord(), "mainData");
  for (auto _ : state) {
    auto data = game::JsonFileSystem::LoadFromJson("mainData");
    if (!data || data->zhuangbeiList.size() != kFullBag) state.SkipWithError("load failed");
    benchmark::DoNotOptimize(data);
  }
}
BENCHMARK(BM_LoadFullBag)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
