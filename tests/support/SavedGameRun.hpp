// Runs the built game headless on a saved game in a temporary folder, one script a run, and reads
// the save back the way the game does (end-to-end tests).
#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "game/core/MainData.hpp"

namespace test {

class SavedGameRun {
 public:
  // settingsJson overrides config/settings.json for the game and for reading its save; without a
  // clockUrl the clock page is a refused loopback port.
  explicit SavedGameRun(const std::string& folderPrefix, const std::string& settingsJson = "{}");
  ~SavedGameRun();
  SavedGameRun(const SavedGameRun&) = delete;
  SavedGameRun& operator=(const SavedGameRun&) = delete;

  bool ok() const { return !dir_.empty(); }
  const std::filesystem::path& dir() const { return dir_; }
  // Writes the save file the next run starts from.
  bool Place(const game::MainData& record);
  // Runs the script (expecting a clean exit); what the game printed, line by line.
  std::vector<std::string> Play(const std::string& script, int seed);
  // Starts the game on the script without waiting; its output goes to "<name>.out" and "<name>.err"
  // in dir(). The process id.
  int Start(const std::string& script, int seed, const std::string& name);
  // The save as the game reads it; a default record when there is none.
  game::MainData Saved();

 private:
  bool UseGameFiles();

  std::filesystem::path dir_;
};

}  // namespace test
