// Save and load of a record whose bag is full (281 items), through the scrambled file.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>

#include "engine/core/Log.hpp"
#include "engine/io/Files.hpp"
#include "engine/io/Settings.hpp"
#include "game/core/JsonFileSystem.hpp"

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

void BM_SaveFullBag(benchmark::State& state) {
  Folder();
  game::MainData data = FullBagRecord();
  for (auto _ : state) benchmark::DoNotOptimize(game::JsonFileSystem::SaveByJson(data, "mainData"));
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
