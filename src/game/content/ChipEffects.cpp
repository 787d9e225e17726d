/*
 * Renders each effect the same way: a non-looping synth of fixed length, one or more notes laid
 * over each other, then the mix. ChipSynth drops samples past the end of such a clip, so the
 * length given must cover start, length and release of the latest note.
 */
#include "game/content/ChipEffects.hpp"

#include "game/content/ChipSynth.hpp"

namespace game {

std::vector<int16_t> ChipEffects::MonsterHit(int sampleRate) {
  ChipSynth s(sampleRate, 0.09f, false);
  // The values follow ChipNote's field order: start, length, frequency, endFrequency, wave, duty,
  // volume, attack, decay, sustain, release.
  s.Add({0, 0.05f, 620, 180, Wave::Square, 0.5f, 0.3f, 0.001f, 0.03f, 0.4f, 0.03f});
  s.Add({0, 0.03f, 7000, 2000, Wave::Noise, 0.5f, 0.25f, 0.001f, 0.02f, 0.3f, 0.02f});
  return s.Render();
}

std::vector<int16_t> ChipEffects::Tap(int sampleRate) {
  ChipSynth s(sampleRate, 0.05f, false);
  s.Add({0, 0.025f, 1320, 1500, Wave::Square, 0.25f, 0.22f, 0.001f, 0.01f, 0.5f, 0.02f});
  return s.Render();
}

std::vector<int16_t> ChipEffects::HeroHurt(int sampleRate) {
  ChipSynth s(sampleRate, 0.26f, false);
  s.Add({0, 0.2f, 330, 70, Wave::Square, 0.5f, 0.28f, 0.002f, 0.08f, 0.5f, 0.05f});
  s.Add({0, 0.1f, 3000, 600, Wave::Noise, 0.5f, 0.25f, 0.001f, 0.05f, 0.3f, 0.05f});
  return s.Render();
}

std::vector<int16_t> ChipEffects::Swing(int sampleRate) {
  ChipSynth s(sampleRate, 0.15f, false);
  s.Add({0, 0.11f, 4000, 16000, Wave::Noise, 0.5f, 0.18f, 0.03f, 0.05f, 0.4f, 0.04f});
  return s.Render();
}

std::vector<int16_t> ChipEffects::Victory(int sampleRate) {
  ChipSynth s(sampleRate, 0.6f, false);
  constexpr int kRise[4] = {72, 76, 79, 84};  // C5 E5 G5 C6
  for (int i = 0; i < 4; ++i) {
    // The top note is held longer; it starts at 0.24 s and fades out by 0.58 s, just inside the
    // 0.6 s clip.
    float length = i == 3 ? 0.22f : 0.07f;
    s.Add({i * 0.08f, length, ChipSynth::MidiToHz(kRise[i]), 0, Wave::Square, 0.25f, 0.2f, 0.002f, 0.05f, 0.7f, 0.12f});
  }
  s.Add({0, 0.45f, ChipSynth::MidiToHz(48), 0, Wave::Triangle, 0.5f, 0.3f, 0.005f, 0.1f, 0.7f, 0.1f});
  return s.Render();
}

std::vector<int16_t> ChipEffects::Blip(int sampleRate) {
  ChipSynth s(sampleRate, 0.06f, false);
  s.Add({0, 0.03f, 660, 0, Wave::Triangle, 0.5f, 0.25f, 0.002f, 0.01f, 0.6f, 0.025f});
  return s.Render();
}

}  // namespace game
