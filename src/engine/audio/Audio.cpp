/*
 * Remembers which music is wanted apart from whether it sounds: path and loop flag are kept while
 * music is off, and a new path, a new backend or switching on all lead to StartCurrentMusic.
 */
#include "engine/audio/Audio.hpp"

#include "engine/audio/ClipLibrary.hpp"

namespace engine {
namespace {
Audio* gCurrent = nullptr;
}  // namespace

Audio::Audio() : previous_(gCurrent) { gCurrent = this; }

Audio::~Audio() {
  if (gCurrent == this) gCurrent = previous_;
}

Audio& Audio::Current() {
  if (gCurrent) return *gCurrent;
  // Its constructor makes it gCurrent too, so later calls return above until another Audio is
  // created.
  static Audio fallback;
  return fallback;
}

void Audio::SetBackend(AudioBackend* backend) {
  backend_ = backend ? backend : &silent_;
  if (musicOn_) StartCurrentMusic();
}

void Audio::PlayMusic(std::string_view path, bool loop) {
  currentMusic_ = path;
  loop_ = loop;
  if (musicOn_) StartCurrentMusic();
}

void Audio::PlayEffect(std::string_view path) {
  if (!effectsOn_) return;
  if (const Clip* clip = ClipLibrary::Get(path)) backend_->PlayEffect(*clip);
}

void Audio::SetMusicOn(bool on) {
  // Without this, switching on twice would start the music over.
  if (on == musicOn_) return;
  musicOn_ = on;
  if (on) StartCurrentMusic();
  else backend_->StopMusic();
}

void Audio::SetEffectsOn(bool on) { effectsOn_ = on; }

void Audio::StartCurrentMusic() {
  if (currentMusic_.empty()) return;
  if (const Clip* clip = ClipLibrary::Get(currentMusic_)) backend_->PlayMusic(*clip, loop_);
  else backend_->StopMusic();
}

}  // namespace engine
