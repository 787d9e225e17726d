// A small chiptune synthesizer: square, triangle and noise voices with ADSR envelopes and
// pitch slides, mixed into one mono 16-bit clip. Looping clips wrap their tails to the start
// so that the loop point is seamless. Fully deterministic.
#pragma once
#include <cstdint>
#include <vector>

namespace game {

enum class Wave { Square, Triangle, Noise };

struct ChipNote {
  float start = 0, length = 0.1f;  // seconds; length is how long the key is held
  float frequency = 440;           // Hz (for noise: how often the generator steps)
  float endFrequency = 0;          // slide target over the held length; 0 keeps the pitch
  Wave wave = Wave::Square;
  float duty = 0.5f;  // square only
  float volume = 0.25f;
  float attack = 0.004f, decay = 0.06f, sustain = 0.6f, release = 0.04f;
};

class ChipSynth {
 public:
  ChipSynth(int sampleRate, float seconds, bool loop);

  void Add(const ChipNote& note);
  // The mix, scaled down as a whole if it would clip, as signed 16-bit samples.
  std::vector<int16_t> Render() const;

  static float MidiToHz(int midi);

 private:
  int sampleRate_;
  bool loop_;
  std::vector<float> mix_;
};

}  // namespace game
