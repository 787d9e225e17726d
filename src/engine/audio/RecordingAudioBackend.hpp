// An audio backend for tests: writes down every call as a line of text instead of playing.
#pragma once
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.hpp"

namespace engine {

class RecordingAudioBackend : public AudioBackend {
 public:
  // "music PATH loop", "music PATH once", "stop music", "effect PATH", oldest first.
  const std::vector<std::string>& calls() const { return calls_; }
  void Clear() { calls_.clear(); }

  void PlayMusic(const Clip& clip, bool loop) override;
  void StopMusic() override;
  void PlayEffect(const Clip& clip) override;

 private:
  std::vector<std::string> calls_;
};

}  // namespace engine
