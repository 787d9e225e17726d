/*
 * Checks the synthesized sounds through their sample buffers and the log, without playing
 * anything. Clips come from Chiptune directly, or through ContentSounds::Install and
 * ClipLibrary::Get where the wiring itself is under test. The log, the installed sounds and the
 * clip library are shared state, so the tests that install sounds clear the library at their end.
 * The last two tests give ChipSynth hand-made notes and measure the rendered wave.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/audio/ClipLibrary.hpp"
#include "engine/core/Log.hpp"
#include "game/content/ChipSynth.hpp"
#include "game/content/Chiptune.hpp"
#include "game/content/ContentSounds.hpp"

using game::Chiptune;

namespace {

// Samples are widened to int before abs, so -32768 counts as 32768, which an int16_t cannot hold.
// An empty buffer gives 0.
int Peak(const std::vector<int16_t>& s) {
  int peak = 0;
  for (int16_t v : s) peak = std::max(peak, std::abs(static_cast<int>(v)));
  return peak;
}

float Seconds(const engine::Clip& c) { return static_cast<float>(c.samples.size()) / c.sampleRate; }

}  // namespace

// Every clip path the game plays, with the length it must have.
TEST(Chiptune, EveryPathTheGamePlaysIsSynthesized) {
  struct Case { const char* path; float minSeconds, maxSeconds; bool loops; };
  const Case cases[] = {
      {"resources://Music/zhuye", 16, 24, true},     {"resources://Music/m1", 8, 30, true},
      {"resources://Music/m2", 8, 30, true},         {"resources://Music/m3", 8, 30, true},
      {"resources://Music/yinxiao7", 1, 8, true},    {"resources://Music/click", 0.05f, 0.6f, false},
      {"resources://Music/click2", 0.05f, 0.6f, false}, {"resources://Music/hit", 0.05f, 0.6f, false},
      {"resources://Music/yinxiao6", 0.05f, 0.6f, false}, {"resources://Music/bossEnd", 0.05f, 0.6f, false},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(Chiptune::Knows(c.path)) << c.path;
    auto clip = Chiptune::Make(c.path);
    ASSERT_TRUE(clip) << c.path;
    EXPECT_EQ(clip->path, c.path);
    EXPECT_EQ(clip->sampleRate, Chiptune::kSampleRate);
    EXPECT_GE(Seconds(*clip), c.minSeconds) << c.path;
    EXPECT_LE(Seconds(*clip), c.maxSeconds) << c.path;
    EXPECT_EQ(Chiptune::Loops(c.path), c.loops) << c.path;
    int peak = Peak(clip->samples);
    EXPECT_GT(peak, 3000) << "audible: " << c.path;
    // Peak works on absolute values, so a sample of -32767 or -32768 fails here just as 32767
    // does.
    EXPECT_LT(peak, 32767) << "not clipped: " << c.path;
    EXPECT_EQ(clip->samples, Chiptune::Make(c.path)->samples) << "deterministic: " << c.path;
  }
}

// Tails of the last notes wrap to the start, so the jump at the loop point is no bigger than
// the clip's ordinary steps from one sample to the next.
TEST(Chiptune, MusicLoopsWithoutAClick) {
  for (std::string_view path : Chiptune::Paths()) {
    if (!Chiptune::Loops(path)) continue;
    auto s = Chiptune::Make(path)->samples;
    int largestStep = 0;
    // The int16_t operands are promoted to int, so a step from -32768 to 32767 counts as 65535 and
    // does not wrap.
    for (size_t i = 1; i < s.size(); ++i) largestStep = std::max(largestStep, std::abs(s[i] - s[i - 1]));
    EXPECT_LE(std::abs(s.front() - s.back()), largestStep) << path;
  }
}

// Once a boot: each boot installs the sounds anew and logs the path again.
TEST(Chiptune, UnknownPathsBlipAndAreLoggedOnce) {
  const char* path = "resources://Music/nothing";
  EXPECT_FALSE(Chiptune::Knows(path));
  EXPECT_FALSE(Chiptune::Make(path));
  for (int boot = 0; boot < 2; ++boot) {
    game::ContentSounds::Install();
    // Cleared after Install, so that only lines written by the two Get calls below are counted.
    engine::Log::Clear();
    engine::Clip blip = Chiptune::Get(path);
    Chiptune::Get(path);
    EXPECT_GE(Seconds(blip), 0.05f);
    EXPECT_LE(Seconds(blip), 0.1f);
    EXPECT_GT(Peak(blip.samples), 1000);
    auto lines = engine::Log::Lines();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(path) != std::string::npos; }), 1)
        << "boot " << boot;
  }
  engine::ClipLibrary::Clear();
}

TEST(Chiptune, InstalledAsTheClipLibrarysProvider) {
  game::ContentSounds::Install();
  const engine::Clip* hit = engine::ClipLibrary::Get("resources://Music/hit");
  ASSERT_NE(hit, nullptr);
  EXPECT_EQ(hit->samples, Chiptune::Make("resources://Music/hit")->samples);
  EXPECT_NE(engine::ClipLibrary::Get("resources://Music/unknown"), nullptr) << "unknown paths still play a blip";
  engine::ClipLibrary::Clear();
}

TEST(ChipSynth, SquareNotePlaysItsPitch) {
  game::ChipSynth synth(22050, 1.0f, false);
  // 441 cycles in one second at 22050 samples a second make 50 samples a cycle, with one crossing
  // from negative to non-negative in each. The tolerance of 2 leaves room at the ends: a first
  // cycle that starts high has no negative sample before it.
  synth.Add({0, 1.0f, 441, 0, game::Wave::Square, 0.5f, 0.5f, 0.001f, 0.001f, 1.0f, 0.0f});
  auto s = synth.Render();
  int rises = 0;
  for (size_t i = 1; i < s.size(); ++i) rises += s[i - 1] < 0 && s[i] >= 0;
  EXPECT_NEAR(rises, 441, 2);
}

// Voices that add up beyond full scale are scaled down as a whole instead of wrapping around.
TEST(ChipSynth, LoudMixIsScaledNotClipped) {
  game::ChipSynth synth(22050, 0.2f, false);
  // Identical voices peak on the same samples, so the sum is six times one voice.
  for (int i = 0; i < 6; ++i) synth.Add({0, 0.2f, 220, 0, game::Wave::Square, 0.5f, 0.9f, 0.001f, 0.001f, 1.0f, 0.0f});
  auto s = synth.Render();
  // The lower bound rules out a mix turned down too far, the upper one a mix cut off at full
  // scale.
  EXPECT_GT(Peak(s), 30000);
  EXPECT_LT(Peak(s), 32767);
}
