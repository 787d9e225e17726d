/*
 * Renders eight-bar songs from compact descriptions. Each public function passes a constant Song
 * to Render, which derives the length of an eighth note from the tempo and lets Harmony, Melody
 * and Drums add their notes to one looping synth. All three place notes on the same grid of 64
 * eighths, so a melody must have eight tokens per bar to stay with its chords. WheelSpin skips the
 * song format and writes its ticks straight into a synth.
 */
#include "game/content/ChipSongs.hpp"

#include <array>
#include <optional>
#include <string_view>

#include "game/content/ChipSynth.hpp"

namespace game {

namespace {

constexpr int kBars = 8;

struct Chord {
  int root;  // MIDI note of the bass root
  bool minor;
};

struct Song {
  int bpm;
  std::array<Chord, kBars> chords;
  std::string_view melody;  // eight tokens a bar: a note ("C#5"), "." holds, "-" rests; "|" is ignored
  Wave lead;
  int drums;  // 0 none, 1 kick only, 2 kick, snare and hats
};

// "C#5" gives semitone 0 + 1 and octave 5, so 12 * 6 + 1 = 73; "A4" gives 69. The "." and "-"
// tokens are too short to be notes and return nullopt. The octave is a single digit.
std::optional<int> ParseNote(std::string_view t) {
  constexpr int kSemis[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  if (t.size() < 2 || t[0] < 'A' || t[0] > 'G') return std::nullopt;
  int semi = kSemis[t[0] - 'A'];
  size_t i = 1;
  if (t[i] == '#') ++semi, ++i;
  else if (t[i] == 'b') --semi, ++i;
  if (i >= t.size() || t[i] < '0' || t[i] > '9') return std::nullopt;
  return 12 * (t[i] - '0' + 1) + semi;
}

// Empty pieces from doubled spaces and the bar marks are dropped, so a token's index is also its
// position in eighth notes.
std::vector<std::string_view> Tokens(std::string_view text) {
  std::vector<std::string_view> out;
  size_t i = 0;
  while (i < text.size()) {
    size_t j = text.find(' ', i);
    if (j == std::string_view::npos) j = text.size();
    std::string_view t = text.substr(i, j - i);
    if (!t.empty() && t != "|") out.push_back(t);
    i = j + 1;
  }
  return out;
}

void Melody(ChipSynth& synth, const Song& song, float step) {
  auto tokens = Tokens(song.melody);
  for (size_t i = 0; i < tokens.size(); ++i) {
    auto midi = ParseNote(tokens[i]);
    if (!midi) continue;
    // Looks ahead over the "." tokens, which the outer loop later skips. "E4 . A4" holds E4 for
    // two steps: at 100 bpm that is 2 * 0.3 * 0.92 = 0.552 s, and the missing 8 percent separates
    // it from A4.
    size_t held = 1;
    while (i + held < tokens.size() && tokens[i + held] == ".") ++held;
    ChipNote n;
    n.start = i * step;
    n.length = held * step * 0.92f;
    n.frequency = ChipSynth::MidiToHz(*midi);
    n.wave = song.lead;
    n.duty = 0.25f;
    // At the same peak a triangle wave sounds softer than a square, so it gets the higher volume.
    n.volume = song.lead == Wave::Triangle ? 0.3f : 0.13f;
    n.sustain = 0.55f;
    n.release = 0.05f;
    synth.Add(n);
  }
}

void Harmony(ChipSynth& synth, const Song& song, float step) {
  for (int bar = 0; bar < kBars; ++bar) {
    const Chord& c = song.chords[bar];
    // Semitones above the root: the third is 3 for minor or 4 for major, the fifth is 7.
    std::array<int, 3> tones{0, c.minor ? 3 : 4, 7};
    for (int s = 0; s < 8; ++s) {
      float t = (bar * 8 + s) * step;
      // The bass jumps between the root and its octave on alternate eighths; for Am that is 45,
      // 57, 45 and so on.
      ChipNote bass{t, step * 0.85f, ChipSynth::MidiToHz(c.root + (s % 2 ? 12 : 0)), 0, Wave::Triangle};
      bass.volume = 0.32f;
      bass.sustain = 0.8f;
      synth.Add(bass);
      for (int half = 0; half < 2; ++half) {
        // Two notes per eighth cycle through the chord two octaves above the bass: Am gives 69,
        // 72, 76, then 69 again. The index restarts with each bar, so every bar opens on its root.
        ChipNote arp{t + half * step / 2, step * 0.4f, ChipSynth::MidiToHz(c.root + 24 + tones[(s * 2 + half) % 3])};
        arp.duty = 0.125f;
        arp.volume = 0.05f;
        arp.release = 0.02f;
        synth.Add(arp);
      }
    }
  }
}

void Drums(ChipSynth& synth, const Song& song, float step) {
  if (song.drums == 0) return;
  for (int i = 0; i < kBars * 8; ++i) {
    float t = i * step;
    int s = i % 8;
    // In each bar the kick falls on eighths 0 and 4, the snare on 2 and 6, and the hats on the odd
    // ones.
    if (s == 0 || s == 4) synth.Add({t, 0.07f, 1400, 200, Wave::Noise, 0.5f, 0.3f, 0.001f, 0.05f, 0.2f, 0.04f});
    if (song.drums < 2) continue;
    if (s == 2 || s == 6) synth.Add({t, 0.06f, 9000, 5000, Wave::Noise, 0.5f, 0.16f, 0.001f, 0.04f, 0.25f, 0.05f});
    if (s % 2 == 1) synth.Add({t, 0.015f, 16000, 0, Wave::Noise, 0.5f, 0.05f, 0.001f, 0.01f, 0.3f, 0.01f});
  }
}

std::vector<int16_t> Render(const Song& song, int sampleRate) {
  // A beat lasts 60 / bpm seconds and an eighth is half of that: 0.3 s at 100 bpm, so 64 of them
  // make 19.2 s.
  float step = 30.0f / song.bpm;  // an eighth note
  ChipSynth synth(sampleRate, step * 8 * kBars, true);
  Harmony(synth, song, step);
  Melody(synth, song, step);
  Drums(synth, song, step);
  return synth.Render();
}

// MIDI roots of the bass: A2 45, B2 47, C3 48, D3 50, E2 40, F2 41, G2 43, Bb2 46.
constexpr Chord Am{45, true}, F{41, false}, C{48, false}, G{43, false}, E{40, false}, Em{40, true};
// E and Em, like A and Am, share a root; the minor flag changes just the third in the arpeggio.
constexpr Chord Dm{50, true}, Bb{46, false}, A{45, false}, Gm{43, true}, B{47, false};

}  // namespace

std::vector<int16_t> ChipSongs::MainTheme(int sampleRate) {
  // The first melody literal ends in a space because the two are joined: without it the bar mark
  // would stick to the next note and that note would be lost.
  static constexpr Song kSong{
      100,
      {Am, F, C, G, Am, F, G, E},
      "E4 . A4 . C5 B4 A4 E4 | F4 . A4 . C5 . A4 F4 | G4 . E4 . C4 D4 E4 G4 | D4 . G4 . B4 A4 G4 D4 | "
      "E4 A4 C5 . B4 A4 B4 C5 | A4 . F4 . A4 C5 D5 C5 | B4 . G4 . D4 G4 B4 D5 | G#4 . B4 . E5 . - -",
      Wave::Square, 2};
  return Render(kSong, sampleRate);
}

std::vector<int16_t> ChipSongs::DungeonRun(int sampleRate) {
  static constexpr Song kSong{
      140,
      {Dm, Bb, C, A, Dm, Bb, Gm, A},
      "D5 . F5 D5 A5 . F5 D5 | D5 . F5 . Bb5 A5 F5 D5 | E5 . G5 E5 C6 . G5 E5 | C#5 . E5 . A5 . E5 C#5 | "
      "D5 F5 A5 . D6 . A5 F5 | Bb4 D5 F5 . Bb5 A5 G5 F5 | G5 . Bb5 . D6 C6 Bb5 G5 | A5 . C#6 . E6 . - -",
      Wave::Square, 2};
  return Render(kSong, sampleRate);
}

std::vector<int16_t> ChipSongs::Realm(int sampleRate) {
  // The lead is a triangle and the drums stop at the kick. Its last note is held to the end, with
  // no closing rest as in the other songs.
  static constexpr Song kSong{
      90,
      {Em, C, Am, B, Em, C, Am, B},
      "E5 . . . G5 . F#5 . | E5 . . . C5 . . . | A4 . C5 . E5 . D5 . | D#5 . . . B4 . . . | "
      "E5 . G5 . B5 . A5 . | G5 . E5 . C5 . . . | A4 . . . C5 . E5 . | D#5 . . . F#5 . B4 .",
      Wave::Triangle, 1};
  return Render(kSong, sampleRate);
}

std::vector<int16_t> ChipSongs::Floor(int sampleRate) {
  static constexpr Song kSong{
      132,
      {Am, G, F, E, Am, G, F, E},
      "A4 A4 C5 A4 E5 . D5 C5 | B4 B4 D5 B4 G5 . F5 E5 | A4 . C5 . F5 . E5 D5 | E5 . G#4 . B4 . E5 - | "
      "A4 A4 C5 A4 E5 . D5 C5 | D5 C5 B4 D5 G5 . F5 E5 | F5 E5 D5 C5 A4 . C5 . | B4 . G#4 . E4 . - -",
      Wave::Square, 2};
  return Render(kSong, sampleRate);
}

std::vector<int16_t> ChipSongs::WheelSpin(int sampleRate) {
  // Two bars of rising sixteenth-note ticks over C major, looping while the wheel turns.
  constexpr float kStep = 0.1f;
  // Semitone offsets that climb two octaves and fall back to the fifth on the eighth tick; each
  // half plays the pattern twice.
  constexpr int kScale[8] = {0, 4, 7, 12, 16, 19, 24, 19};
  ChipSynth synth(sampleRate, kStep * 32, true);
  for (int i = 0; i < 32; ++i) {
    int base = i < 16 ? 60 : 65;  // C, then F
    ChipNote tick{i * kStep, kStep * 0.45f, ChipSynth::MidiToHz(base + kScale[i % 8])};
    tick.duty = 0.125f;
    tick.volume = 0.16f;
    tick.release = 0.02f;
    synth.Add(tick);
    // A bass note two octaves below the base on every fourth tick, held for three of the four
    // steps.
    if (i % 4 == 0) synth.Add({i * kStep, kStep * 3, ChipSynth::MidiToHz(base - 24), 0, Wave::Triangle, 0.5f, 0.3f});
    synth.Add({i * kStep, 0.01f, 14000, 0, Wave::Noise, 0.5f, 0.06f, 0.001f, 0.005f, 0.3f, 0.01f});
  }
  return synth.Render();
}

}  // namespace game
