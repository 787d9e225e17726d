/*
 * Builds each line from the clip's path, leaving samples and rate out, and appends to one list, so
 * music and effect calls keep their relative order.
 */
#include "engine/audio/RecordingAudioBackend.hpp"

namespace engine {

void RecordingAudioBackend::PlayMusic(const Clip& clip, bool loop) {
  calls_.push_back("music " + clip.path + (loop ? " loop" : " once"));
}

void RecordingAudioBackend::StopMusic() { calls_.push_back("stop music"); }

void RecordingAudioBackend::PlayEffect(const Clip& clip) { calls_.push_back("effect " + clip.path); }

}  // namespace engine
