// Base of the end-to-end tests that run the executable headless with a script: a temporary folder
// with the settings file, the data folder, the script and what the run printed.
#pragma once
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "game/core/MainData.hpp"

namespace test {

class ScriptedGameTest : public ::testing::Test {
 protected:
  // Settings that override config/settings.json for every run; without a clockUrl the clock page is
  // a refused loopback port.
  void Prepare(const char* folderPrefix, nlohmann::json settings = nlohmann::json::object());
  void TearDown() override;

  // Runs the game headless with the script on the folder's data; returns its exit status.
  int Run(const std::string& script, int seed = 7);
  std::string Out() const;
  std::string Err() const;
  std::vector<std::string> OutLines() const;
  // The save file as the game reads it, with the same settings.
  std::optional<game::MainData> Saved();

  std::filesystem::path dir_;
};

}  // namespace test
