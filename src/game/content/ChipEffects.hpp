// The short sound effects, 0.05 to 0.6 s each, rendered by ChipSynth.
#pragma once
#include <cstdint>
#include <vector>

namespace game {

class ChipEffects {
 public:
  static std::vector<int16_t> MonsterHit(int sampleRate);  // a projectile lands on a monster
  static std::vector<int16_t> Tap(int sampleRate);         // a tap on a button or the field
  static std::vector<int16_t> HeroHurt(int sampleRate);    // a blow on the hero
  static std::vector<int16_t> Swing(int sampleRate);       // the hero's attack
  static std::vector<int16_t> Victory(int sampleRate);     // a floor's boss is beaten
  static std::vector<int16_t> Blip(int sampleRate);        // neutral stand-in for unknown clips
};

}  // namespace game
