/*
 * Turns a resource path into a clip by running the synthesizer function listed for it. One
 * constant table drives the lookups: Make, Knows and Loops search it through Find, and Paths
 * exposes its path column. Get builds on Make and falls back to a blip, so it always returns a
 * clip. The only state that changes is the set of unknown paths already logged.
 */
#include "game/content/Chiptune.hpp"

#include <array>
#include <string>
#include <unordered_set>

#include "engine/core/Log.hpp"
#include "game/content/ChipEffects.hpp"
#include "game/content/ChipSongs.hpp"

namespace game {

namespace {

struct Entry {
  std::string_view path;
  std::vector<int16_t> (*render)(int sampleRate);
  bool loop;
};

// The size is written by hand: with fewer rows than stated, the remainder would have an empty path
// and a null render function.
constexpr std::array<Entry, 10> kClips{{
    {"resources://Music/zhuye", ChipSongs::MainTheme, true},
    {"resources://Music/m1", ChipSongs::DungeonRun, true},
    {"resources://Music/m2", ChipSongs::Realm, true},
    {"resources://Music/m3", ChipSongs::Floor, true},
    {"resources://Music/yinxiao7", ChipSongs::WheelSpin, true},
    {"resources://Music/click", ChipEffects::MonsterHit, false},
    {"resources://Music/click2", ChipEffects::Tap, false},
    {"resources://Music/hit", ChipEffects::HeroHurt, false},
    {"resources://Music/yinxiao6", ChipEffects::Swing, false},
    {"resources://Music/bossEnd", ChipEffects::Victory, false},
}};

// Derived from kClips at compile time, so both keep the same order.
constexpr std::array<std::string_view, kClips.size()> kPaths = [] {
  std::array<std::string_view, kClips.size()> paths{};
  for (size_t i = 0; i < kClips.size(); ++i) paths[i] = kClips[i].path;
  return paths;
}();

const Entry* Find(std::string_view path) {
  for (const Entry& e : kClips)
    if (e.path == path) return &e;
  return nullptr;
}

std::unordered_set<std::string>& Logged() {
  static std::unordered_set<std::string> logged;
  return logged;
}

}  // namespace

// Renders the samples anew on every call; nothing is cached here.
std::optional<engine::Clip> Chiptune::Make(std::string_view path) {
  const Entry* e = Find(path);
  if (!e) return std::nullopt;
  return engine::Clip{std::string(path), kSampleRate, e->render(kSampleRate)};
}

engine::Clip Chiptune::Get(std::string_view path) {
  if (auto clip = Make(path)) return *clip;
  // emplace reports true only for a path not yet in the set.
  if (Logged().emplace(path).second) engine::Log::Warn("no synthesized clip for \"{}\"; playing a blip", path);
  return engine::Clip{std::string(path), kSampleRate, ChipEffects::Blip(kSampleRate)};
}

void Chiptune::ForgetLogged() { Logged().clear(); }

bool Chiptune::Knows(std::string_view path) { return Find(path) != nullptr; }

bool Chiptune::Loops(std::string_view path) {
  const Entry* e = Find(path);
  return e && e->loop;
}

std::span<const std::string_view> Chiptune::Paths() { return kPaths; }

}  // namespace game
