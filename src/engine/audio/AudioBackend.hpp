// What plays the sound: the Audio system hands it clips; the window's mixer, a silent one or a recorder for tests.
#pragma once
#include "engine/audio/Clip.hpp"

namespace engine {

// Called on the main thread only, and only while the matching switch is on: the Audio system does
// the switching, so a backend just plays what it is told. A clip lives in the ClipLibrary and stays
// valid until the library is cleared, so a backend may keep converted data keyed by clip.path.
class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  // Replaces whatever music plays with this clip, repeated without end when loop is set.
  virtual void PlayMusic(const Clip& clip, bool loop) = 0;
  virtual void StopMusic() = 0;
  // Plays the clip once, over the music and over effects still sounding.
  virtual void PlayEffect(const Clip& clip) = 0;
};

// Plays nothing: headless runs and the time before the mixer is up.
class SilentAudioBackend : public AudioBackend {
 public:
  void PlayMusic(const Clip&, bool) override {}
  void StopMusic() override {}
  void PlayEffect(const Clip&) override {}
};

}  // namespace engine
