#include "engine/sdl/MixerAudioBackend.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <dlfcn.h>

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "engine/core/Log.hpp"

namespace engine {
namespace {
constexpr int kMusicChannel = 0;  // reserved: effects never take it
constexpr int kChannels = 16;

// The ALSA library prints its own lines to standard error while SDL looks for a device (on a
// machine without sound card, a dozen of them); they go to the debug log instead.
void AlsaLine(const char* file, int line, const char* function, int err, const char* format, ...) {
  char text[512];
  va_list args;
  va_start(args, format);
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  Log::Debug("ALSA {}:{} {}: {} ({})", file ? file : "?", line, function ? function : "?", text, err);
}

// SDL loads the ALSA library itself when audio starts; loading it first (when it is installed at
// all) lets its error handler be set, with no link-time dependency on it.
void QuietAlsa() {
  using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
  void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
  if (!alsa) return;
  if (auto set = reinterpret_cast<int (*)(Handler)>(dlsym(alsa, "snd_lib_error_set_handler"))) set(AlsaLine);
}
}  // namespace

MixerAudioBackend::~MixerAudioBackend() {
  if (!open_) return;
  Mix_HaltChannel(-1);
  for (auto& [path, c] : chunks_) Mix_FreeChunk(c.chunk);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool MixerAudioBackend::Open(std::string& error) {
  QuietAlsa();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = SDL_GetError();
    return false;
  }
  if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
    error = Mix_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  open_ = true;
  Mix_QuerySpec(&frequency_, &format_, &channels_);
  Mix_AllocateChannels(kChannels);
  Mix_ReserveChannels(1);
  return true;
}

Mix_Chunk* MixerAudioBackend::ChunkOf(const Clip& clip) {
  if (auto it = chunks_.find(clip.path); it != chunks_.end()) return it->second.chunk;
  if (clip.samples.empty() || clip.sampleRate <= 0) return nullptr;
  SDL_AudioCVT cvt;
  if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, 1, clip.sampleRate, format_, channels_, frequency_) < 0) {
    Log::Warn("cannot convert sound {}: {}", clip.path, SDL_GetError());
    return nullptr;
  }
  Converted c;
  cvt.len = static_cast<int>(clip.samples.size() * sizeof(int16_t));
  c.bytes.resize(static_cast<size_t>(cvt.len) * cvt.len_mult);
  std::memcpy(c.bytes.data(), clip.samples.data(), cvt.len);
  cvt.buf = c.bytes.data();
  if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) {
    Log::Warn("cannot convert sound {}: {}", clip.path, SDL_GetError());
    return nullptr;
  }
  c.bytes.resize(cvt.needed ? cvt.len_cvt : cvt.len);
  c.chunk = Mix_QuickLoad_RAW(c.bytes.data(), static_cast<Uint32>(c.bytes.size()));
  if (!c.chunk) return nullptr;
  return chunks_.emplace(clip.path, std::move(c)).first->second.chunk;
}

void MixerAudioBackend::PlayMusic(const Clip& clip, bool loop) {
  if (auto* chunk = ChunkOf(clip)) Mix_PlayChannel(kMusicChannel, chunk, loop ? -1 : 0);
  else StopMusic();
}

void MixerAudioBackend::StopMusic() { Mix_HaltChannel(kMusicChannel); }

void MixerAudioBackend::PlayEffect(const Clip& clip) {
  // -1: the first free channel that is not reserved; when all are busy the effect is skipped.
  if (auto* chunk = ChunkOf(clip)) Mix_PlayChannel(-1, chunk, 0);
}

}  // namespace engine
