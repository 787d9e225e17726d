// The game's synthesized clips by resource path. Music loops, effects are one-shots.
//   "resources://Music/zhuye"     the hub's theme (19.2 s loop)
//   "resources://Music/m1"        dungeon runs (13.7 s loop)
//   "resources://Music/m2"        secret realms (21.3 s loop)
//   "resources://Music/m3"        the main dungeon's floors (14.5 s loop)
//   "resources://Music/yinxiao7"  the lucky wheel turning (3.2 s loop)
//   "resources://Music/click"     a hit on a monster       "resources://Music/click2"  a tap
//   "resources://Music/hit"       a blow on the hero       "resources://Music/yinxiao6" an attack
//   "resources://Music/bossEnd"   a floor's boss beaten
// Unknown paths give a short neutral blip and one log line per path.
#pragma once
#include <optional>
#include <span>
#include <string_view>

#include "engine/audio/Clip.hpp"

namespace game {

class Chiptune {
 public:
  static constexpr int kSampleRate = 22050;

  // The clip of a known path; nothing for an unknown one.
  static std::optional<engine::Clip> Make(std::string_view path);
  // The clip, or the blip with one log line per unknown path.
  static engine::Clip Get(std::string_view path);
  // Forgets which unknown paths were logged: every boot logs them anew (ContentSounds::Install).
  static void ForgetLogged();
  static bool Knows(std::string_view path);
  // Whether the clip is written to loop seamlessly (the music tracks).
  static bool Loops(std::string_view path);
  static std::span<const std::string_view> Paths();
};

}  // namespace game
