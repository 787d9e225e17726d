/*
 * Checks that a harness starts clean, removes its folder at the end and can restart in place. A
 * small probe replaces the game's boot and records what the engine still held when it ran.
 */
#include "support/GameHarness.hpp"

#include <gtest/gtest.h>

#include "engine/core/GameObject.hpp"
#include "engine/io/Files.hpp"
#include "engine/io/Settings.hpp"
#include "engine/resources/Resources.hpp"

namespace {

using test::GameHarness;

// A stand-in boot: registers a template, builds one object and notes what it saw of the last run.
struct Probe {
  bool sawOldTemplate = false;
  std::string clockUrl;
  void Boot() {
    // This has to come before Register, or the probe would find its own template.
    sawOldTemplate = engine::Resources::Has("Probe");
    clockUrl = engine::Settings::String("clockUrl");
    engine::Resources::Register("Probe", [](const std::string& n, engine::Transform* p) {
      return engine::GameObject::New(n, p);
    });
    engine::Resources::Instantiate("Probe");
  }
};

GameHarness::Options WithProbe(Probe& probe) {
  GameHarness::Options o;
  // The probe is captured by reference, so it must outlive the harness, which boots again on
  // Restart.
  o.boot = [&probe] { probe.Boot(); };
  o.settings = {{"clockUrl", "http://127.0.0.1:1/"}};
  return o;
}

TEST(GameHarness, HarnessesDoNotShareStateOrFolders) {
  Probe probe;
  std::filesystem::path firstDir;
  {
    // The inner scope destroys the first harness before its folder is checked and the second one
    // boots.
    GameHarness first(WithProbe(probe));
    firstDir = first.dataDir();
    EXPECT_TRUE(first.Exists("Probe"));
    EXPECT_EQ(probe.clockUrl, "http://127.0.0.1:1/");
    EXPECT_EQ(engine::Files::DataDir(), firstDir);
  }
  EXPECT_FALSE(std::filesystem::exists(firstDir));
  GameHarness second(WithProbe(probe));
  EXPECT_FALSE(probe.sawOldTemplate);
  EXPECT_NE(second.dataDir(), firstDir);
  EXPECT_FALSE(second.Exists("Nothing/Here"));
}

TEST(GameHarness, RestartKeepsTheDataFolderAndTheMovedClock) {
  Probe probe;
  auto options = WithProbe(probe);
  options.fixedUtc = engine::DateTime{2026, 12, 26, 2, 0, 0};
  GameHarness h(options);
  ASSERT_TRUE(engine::Files::WriteAllText("kept.txt", "x"));
  h.AdvanceClock(3600);
  h.Restart();
  EXPECT_FALSE(probe.sawOldTemplate);
  EXPECT_TRUE(engine::Files::Exists("kept.txt"));
  // The clock starts at 02:00 and moves on 3600 s, so hour 3 shows that Restart didn't set it back
  // to fixedUtc.
  EXPECT_EQ(engine::Clock::UtcNow().hour, 3);
}

}  // namespace
