/*
 * Plays scripts in the built game as a separate process, and writes and reads its save from the
 * test process. One folder ties the two together: the game gets its settings and data paths as
 * arguments, while UseGameFiles points this process's own Settings and Files at the same places. A
 * run begun with Start has to be waited for before Saved can be counted on to show its result.
 */
#include "support/SavedGameRun.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/io/Files.hpp"
#include "engine/io/Settings.hpp"
#include "game/core/JsonFileSystem.hpp"
#include "support/RefusedClock.hpp"
#include "support/RunExecutable.hpp"
#include "support/TestFiles.hpp"

namespace test {

SavedGameRun::SavedGameRun(const std::string& folderPrefix, const std::string& settingsJson)
    : dir_(MakeTempFolder(folderPrefix)) {
  if (ok()) std::ofstream(dir_ / "settings.json") << PinClock(nlohmann::json::parse(settingsJson)).dump();
}

SavedGameRun::~SavedGameRun() {
  // Settings and Files belong to the whole process, so what UseGameFiles set would otherwise carry
  // over into the next test.
  engine::Settings::Clear();
  engine::Files::SetDataDir({});
  std::error_code ec;
  if (ok()) std::filesystem::remove_all(dir_, ec);
}

bool SavedGameRun::UseGameFiles() {
  std::string error;
  bool loaded = engine::Settings::Load(engine::Settings::DefaultsPath(), dir_ / "settings.json", error);
  EXPECT_TRUE(loaded) << error;
  engine::Files::SetDataDir(dir_ / "data");
  return loaded;
}

bool SavedGameRun::Place(const game::MainData& record) {
  // The save goes where Files points, so the folder is set first, and nothing is written when the
  // settings do not load.
  return UseGameFiles() && game::JsonFileSystem::SaveByJson(record, "mainData");
}

int SavedGameRun::Start(const std::string& script, int seed, const std::string& name) {
  // The temporary stream closes at the end of this statement, so the script is written out before
  // the game starts.
  std::ofstream(dir_ / (name + ".script")) << script;
  std::vector<std::string> args = {IDLE_BINARY, "--headless", "--seed", std::to_string(seed), "--data-dir",
                                   (dir_ / "data").string(), "--settings", (dir_ / "settings.json").string(),
                                   "--script", (dir_ / (name + ".script")).string()};
  return StartExecutable(std::move(args), dir_ / (name + ".out"), dir_ / (name + ".err"));
}

std::vector<std::string> SavedGameRun::Play(const std::string& script, int seed) {
  // A bad exit fails the test with the game's error output, but the lines are still returned. Each
  // call overwrites the files of the one before.
  EXPECT_EQ(WaitExecutable(Start(script, seed, "play")), 0) << ReadFile(dir_ / "play.err");
  std::vector<std::string> lines;
  std::istringstream out(ReadFile(dir_ / "play.out"));
  for (std::string line; std::getline(out, line);) lines.push_back(line);
  return lines;
}

game::MainData SavedGameRun::Saved() {
  UseGameFiles();
  std::optional<game::MainData> saved = game::JsonFileSystem::LoadFromJson("mainData");
  EXPECT_TRUE(saved.has_value());
  return saved.value_or(game::MainData{});
}

}  // namespace test
