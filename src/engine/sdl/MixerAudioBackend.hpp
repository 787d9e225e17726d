// Plays the Audio system's clips through SDL2_mixer: music on a reserved looping channel, effects
// on the other channels. Each clip is converted to the device format once and kept.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.hpp"

struct Mix_Chunk;

namespace engine {

class MixerAudioBackend : public AudioBackend {
 public:
  MixerAudioBackend() = default;
  ~MixerAudioBackend() override;
  MixerAudioBackend(const MixerAudioBackend&) = delete;
  MixerAudioBackend& operator=(const MixerAudioBackend&) = delete;

  // Opens the audio device; false with the reason when there is none.
  bool Open(std::string& error);

  void PlayMusic(const Clip& clip, bool loop) override;
  void StopMusic() override;
  void PlayEffect(const Clip& clip) override;

 private:
  struct Converted {
    std::vector<uint8_t> bytes;
    Mix_Chunk* chunk = nullptr;
  };
  Mix_Chunk* ChunkOf(const Clip& clip);

  bool open_ = false;
  int frequency_ = 0, channels_ = 0;
  uint16_t format_ = 0;
  std::map<std::string, Converted> chunks_;
};

}  // namespace engine
