/*
 * Runs the game inside the test process on a temporary folder that lasts as long as the harness.
 * Boot writes the settings and sets the clock before it starts the host, and Shutdown ends the
 * host before it clears the clock. Restart does one after the other on the same folder. Steps,
 * input and most lookups go to the current host, which Restart replaces, so a reference taken from
 * host() does not survive it.
 */
#include "support/GameHarness.hpp"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/app/ScenePath.hpp"
#include "game/GameBoot.hpp"
#include "game/core/JsonFileSystem.hpp"
#include "support/RefusedClock.hpp"
#include "support/TestFiles.hpp"

namespace fs = std::filesystem;

namespace test {
namespace {

fs::path MakeTempRoot() {
  fs::path root = MakeTempFolder("idle-harness");
  // With an empty root the paths built on it would be relative, and the test would write into its
  // working directory.
  if (root.empty()) throw std::runtime_error("cannot create a temporary folder");
  return root;
}

}  // namespace

GameHarness::GameHarness() : GameHarness(Options{}) {}

GameHarness::GameHarness(Options options) : options_(std::move(options)), root_(MakeTempRoot()) {
  dataDir_ = root_ / "data";
  fs::create_directories(dataDir_);
  if (!options_.boot) options_.boot = game::Boot;
  Boot();
}

GameHarness::~GameHarness() {
  Shutdown();
  std::error_code ec;
  fs::remove_all(root_, ec);
}

void GameHarness::Boot() {
  // The settings file is always written so the user's own overrides never reach a test.
  fs::path settings = root_ / "settings.json";
  std::ofstream(settings) << PinClock(options_.settings).dump(2);
  engine::AppOptions o;
  o.headless = true;
  o.dataDir = dataDir_;
  o.settingsFile = settings;
  o.seed = options_.seed;
  engine::Clock::SetFixedUtc(options_.fixedUtc);
  engine::Clock::SetUtcOffsetSeconds(options_.utcOffsetSeconds);
  // Runs after the clock is set, so it can set another, and before the host exists, so a save
  // placed here is there when the game starts. Restart runs it again.
  if (options_.beforeBoot) options_.beforeBoot(dataDir_);
  host_ = std::make_unique<engine::AppHost>(o);
  std::string error;
  // The failure is recorded without ending the test, and host_ stays set.
  if (!host_->Start(options_.boot, error)) ADD_FAILURE() << "game did not start: " << error;
}

// The saves of this run land in its own folder before the next test's folder is chosen.
void GameHarness::Shutdown() {
  host_.reset();
  game::JsonFileSystem::WaitForSaves();
  engine::Clock::SetFixedUtc(std::nullopt);
  engine::Clock::SetUtcOffsetSeconds(std::nullopt);
}

// The time is read before Shutdown, which clears it, and Boot then fixes it again: a clock moved
// on 3600 seconds from 02:00:00 restarts at 03:00:00, not at the time first chosen.
void GameHarness::Restart() {
  // A fixed clock keeps the time it was moved to.
  if (options_.fixedUtc) options_.fixedUtc = engine::Clock::UtcNow();
  Shutdown();
  Boot();
}

void GameHarness::Step(double seconds) { host_->Step(seconds); }

engine::HostResult GameHarness::Click(std::string_view path) { return host_->Click(path); }

engine::HostResult GameHarness::Tap(float x, float y) { return host_->Tap(x, y); }

engine::HostResult GameHarness::Type(std::string_view path, std::string_view text) { return host_->Type(path, text); }

std::string GameHarness::Text(std::string_view path) const {
  return host_->Text(path).value;
}

bool GameHarness::Exists(std::string_view path) const { return host_->Exists(path); }

engine::GameObject* GameHarness::Find(std::string_view path) const { return engine::ScenePath::Find(path); }

engine::HostResult GameHarness::Shot(const fs::path& png) { return host_->Shot(png); }

}  // namespace test
