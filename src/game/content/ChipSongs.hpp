// The looping music tracks, composed as chord progressions with a bass, an arpeggio, a lead
// melody and noise drums, rendered by ChipSynth at the game's clip rate.
#pragma once
#include <cstdint>
#include <vector>

namespace game {

class ChipSongs {
 public:
  static std::vector<int16_t> MainTheme(int sampleRate);   // the hub: cheerful A minor, 19.2 s
  static std::vector<int16_t> DungeonRun(int sampleRate);  // dungeon runs: brisk D minor
  static std::vector<int16_t> Realm(int sampleRate);       // secret realms: slow, eerie E minor
  static std::vector<int16_t> Floor(int sampleRate);       // the main dungeon's floors: driving A minor
  static std::vector<int16_t> WheelSpin(int sampleRate);   // the lucky wheel turning: rising ticks
};

}  // namespace game
