// Boots the real game headless in a fresh temporary data folder, for end-to-end tests.
#pragma once
#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/sdl/AppHost.hpp"
#include "engine/io/Clock.hpp"

namespace engine {
class GameObject;
}

namespace test {

class GameHarness {
 public:
  struct Options {
    uint64_t seed = 12345;
    // Settings that override config/settings.json key by key (e.g. clockUrl of a loopback server);
    // without a clockUrl the clock page is a refused loopback port, so no test reaches outside.
    nlohmann::json settings = nlohmann::json::object();
    // The boot function; the real game by default. Tests of the engine alone pass their own.
    std::function<void()> boot;
    // The wall clock the game sees (UTC) and the device's time zone; fixed unless a test unsets them.
    std::optional<engine::DateTime> fixedUtc = engine::DateTime{2026, 12, 26, 2, 0, 0};
    std::optional<int> utcOffsetSeconds = 0;
    // Runs before the boot (e.g. to place a save file or fix the clock).
    std::function<void(const std::filesystem::path& dataDir)> beforeBoot;
  };

  GameHarness();
  explicit GameHarness(Options options);
  // Shuts the game down, waits for the saves it handed over and removes the data folder.
  ~GameHarness();
  GameHarness(const GameHarness&) = delete;
  GameHarness& operator=(const GameHarness&) = delete;

  // Shuts the game down and boots it again on the same data folder (what a player's restart does).
  void Restart();

  void Step(double seconds);
  // Moves the fixed wall clock on (the game's own frames do not move it).
  void AdvanceClock(double seconds) { engine::Clock::AdvanceFixed(seconds); }
  engine::HostResult Click(std::string_view path);
  engine::HostResult Tap(float canvasX, float canvasY);
  engine::HostResult Type(std::string_view path, std::string_view text);
  // The label's text, or "" when there is no such label (host().Text(path) tells why).
  std::string Text(std::string_view path) const;
  bool Exists(std::string_view path) const;
  engine::GameObject* Find(std::string_view path) const;
  engine::HostResult Shot(const std::filesystem::path& png);

  const std::filesystem::path& dataDir() const { return dataDir_; }
  engine::AppHost& host() { return *host_; }

 private:
  void Boot();
  void Shutdown();

  Options options_;
  std::filesystem::path root_;     // the temporary folder, removed at the end
  std::filesystem::path dataDir_;  // root_/data
  std::unique_ptr<engine::AppHost> host_;
};

}  // namespace test
