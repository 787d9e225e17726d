// The game's sound: a looping music channel and a one-shot effect channel, each with an on/off switch.
#pragma once
#include <string>
#include <string_view>

#include "engine/audio/AudioBackend.hpp"
#include "engine/core/EngineSystem.hpp"

namespace engine {

class Audio : public EngineSystem {
 public:
  Audio();
  ~Audio() override;
  Audio(const Audio&) = delete;
  Audio& operator=(const Audio&) = delete;

  // The latest Audio system still alive; without one, a silent one that keeps the switches.
  static Audio& Current();

  // The backend that plays (not owned; null: silent). The current music starts on it; the old
  // backend is not called again, so its owner stops and frees it.
  void SetBackend(AudioBackend* backend);

  // Makes this the current music, played at once while music is on. Clips come from the ClipLibrary;
  // an unknown path stops the music that was playing.
  void PlayMusic(std::string_view path, bool loop = true);
  // Plays a clip once while effects are on; nothing otherwise.
  void PlayEffect(std::string_view path);

  // Off stops the music; on again starts the current music over.
  void SetMusicOn(bool on);
  void SetEffectsOn(bool on);
  bool musicOn() const { return musicOn_; }
  bool effectsOn() const { return effectsOn_; }
  const std::string& currentMusic() const { return currentMusic_; }

 private:
  void StartCurrentMusic();

  SilentAudioBackend silent_;
  AudioBackend* backend_ = &silent_;
  std::string currentMusic_;
  bool loop_ = true;
  bool musicOn_ = true;
  bool effectsOn_ = true;
  Audio* previous_ = nullptr;
};

}  // namespace engine
