/*
 * Runs the game's executable in a temporary folder and hands back what it printed and saved.
 * Prepare comes first, since it makes the folder and the settings file that Run passes on and
 * Saved loads again. A later Run replaces script.txt but names the same data folder, so it finds
 * what the earlier one left there.
 */
#include "support/ScriptedGameTest.hpp"

#include <fstream>
#include <sstream>

#include "engine/io/Files.hpp"
#include "engine/io/Settings.hpp"
#include "game/core/JsonFileSystem.hpp"
#include "support/RefusedClock.hpp"
#include "support/RunExecutable.hpp"
#include "support/TestFiles.hpp"

namespace fs = std::filesystem;

namespace test {

void ScriptedGameTest::Prepare(const char* folderPrefix, nlohmann::json settings) {
  dir_ = MakeTempFolder(folderPrefix);
  // A failure here leaves Prepare before settings.json could be written relative to the working
  // directory.
  ASSERT_FALSE(dir_.empty());
  std::ofstream(dir_ / "settings.json") << PinClock(std::move(settings)).dump();
}

void ScriptedGameTest::TearDown() {
  // Saved points this process's own settings and data folder at dir_, so both are reset before the
  // folder goes.
  engine::Settings::Clear();
  engine::Files::SetDataDir({});
  std::error_code ec;
  if (!dir_.empty()) fs::remove_all(dir_, ec);
}

int ScriptedGameTest::Run(const std::string& script, int seed) {
  std::ofstream(dir_ / "script.txt") << script;
  std::vector<std::string> args = {IDLE_BINARY, "--headless", "--seed", std::to_string(seed), "--data-dir",
                                   (dir_ / "data").string(), "--settings", (dir_ / "settings.json").string(),
                                   "--script", (dir_ / "script.txt").string()};
  return RunExecutable(std::move(args), dir_ / "stdout", dir_ / "stderr");
}

std::string ScriptedGameTest::Out() const { return ReadFile(dir_ / "stdout"); }

std::string ScriptedGameTest::Err() const { return ReadFile(dir_ / "stderr"); }

std::vector<std::string> ScriptedGameTest::OutLines() const {
  std::vector<std::string> lines;
  std::istringstream in(Out());
  // A final newline adds no empty line: "a\nb\n" gives "a" and "b".
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::optional<game::MainData> ScriptedGameTest::Saved() {
  std::string error;
  EXPECT_TRUE(engine::Settings::Load(engine::Settings::DefaultsPath(), dir_ / "settings.json", error)) << error;
  engine::Files::SetDataDir(dir_ / "data");
  return game::JsonFileSystem::LoadFromJson("mainData");
}

}  // namespace test
