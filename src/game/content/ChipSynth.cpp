/*
 * Mixes notes into a float buffer and converts it to 16-bit samples at the end. Add computes
 * pitch, waveform and envelope for each sample of a note and sums the result into the buffer, so
 * notes may overlap freely. Render leaves the buffer unchanged and handles loudness for the whole
 * clip at once.
 */
#include "game/content/ChipSynth.hpp"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

// Attack, decay and sustain while the key is held.
float Held(const ChipNote& n, float t) {
  // Each division runs only when t lies inside its phase, so an attack or decay of 0 is skipped
  // without dividing by zero.
  if (t < n.attack) return t / n.attack;
  if (t < n.attack + n.decay) return 1 - (1 - n.sustain) * (t - n.attack) / n.decay;
  return n.sustain;
}

float Envelope(const ChipNote& n, float t) {
  if (t <= n.length) return Held(n, t);
  // The release fades from the level reached at key-up, so a note let go during its attack doesn't
  // jump.
  return Held(n, n.length) * std::max(0.0f, 1 - (t - n.length) / std::max(n.release, 1e-4f));
}

// 15-bit linear feedback shift register, as the classic noise channels use.
struct Noise {
  // The register must not start at 0: it would feed back zeros and stay there.
  uint16_t lfsr = 1;
  float value = 1;
  void Step() {
    uint16_t bit = static_cast<uint16_t>((lfsr ^ (lfsr >> 1)) & 1);
    lfsr = static_cast<uint16_t>((lfsr >> 1) | (bit << 14));
    value = (lfsr & 1) ? 1.0f : -1.0f;
  }
};

}  // namespace

// At least one sample is allocated, which keeps the modulo in Add from dividing by zero.
ChipSynth::ChipSynth(int sampleRate, float seconds, bool loop)
    : sampleRate_(sampleRate), loop_(loop), mix_(static_cast<size_t>(std::max(1L, std::lround(seconds * sampleRate))), 0.0f) {}

float ChipSynth::MidiToHz(int midi) { return 440.0f * std::pow(2.0f, (midi - 69) / 12.0f); }

void ChipSynth::Add(const ChipNote& n) {
  const float dt = 1.0f / sampleRate_;
  const long total = static_cast<long>((n.length + n.release) * sampleRate_);
  const long first = static_cast<long>(n.start * sampleRate_);
  const long size = static_cast<long>(mix_.size());
  float phase = 0;
  Noise noise;
  for (long i = 0; i < total; ++i) {
    long at = first + i;
    if (loop_) at %= size;
    else if (at >= size) break;
    float t = i * dt;
    // The slide reaches its target at key-up and stays there through the release.
    float slide = n.endFrequency > 0 ? std::min(1.0f, t / n.length) : 0;
    float freq = n.frequency + (n.endFrequency - n.frequency) * slide;
    float before = phase;
    phase += freq * dt;
    float sample;
    switch (n.wave) {
      case Wave::Square: sample = (phase - std::floor(phase)) < n.duty ? 1.0f : -1.0f; break;
      case Wave::Triangle: {
        float p = phase - std::floor(phase);
        sample = p < 0.5f ? 4 * p - 1 : 3 - 4 * p;
        break;
      }
      default:
        // Steps once for each whole cycle passed: at 14000 Hz and 44100 samples per second, that
        // is roughly every third sample.
        for (int s = static_cast<int>(std::floor(phase)) - static_cast<int>(std::floor(before)); s > 0; --s) noise.Step();
        sample = noise.value;
    }
    mix_[static_cast<size_t>(at)] += sample * n.volume * Envelope(n, t);
  }
}

std::vector<int16_t> ChipSynth::Render() const {
  float peak = 0;
  for (float s : mix_) peak = std::max(peak, std::abs(s));
  // A peak of 1.9 halves the whole mix, keeping the balance between notes; a peak up to 0.95 is
  // left alone, so quiet clips stay quiet.
  float gain = peak > 0.95f ? 0.95f / peak : 1.0f;
  std::vector<int16_t> out(mix_.size());
  for (size_t i = 0; i < mix_.size(); ++i) {
    float v = std::clamp(mix_[i] * gain, -1.0f, 1.0f) * 32767.0f;
    out[i] = static_cast<int16_t>(std::lround(v));
  }
  return out;
}

}  // namespace game
