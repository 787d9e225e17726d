/*
 * Caches sprites by name in one program-wide state. Get looks in the cache first and calls Make,
 * which asks the provider and checks the image, just for names not yet there.
 */
#include "engine/render/SpriteLibrary.hpp"

#include <string>
#include <unordered_map>

#include "engine/core/Log.hpp"

namespace engine {
namespace {

struct State {
  SpriteLibrary::Provider provider;
  // A miss is kept too (as nullopt), so an unknown name is asked for and logged only once.
  std::unordered_map<std::string, std::optional<SpriteImage>> cache;
};

State& Library() {
  static State state;
  return state;
}

bool Valid(const SpriteImage& image) {
  // Both sizes are widened before multiplying, so a large image does not overflow int. A 2x3 image
  // needs exactly 6 pixels.
  return image.width > 0 && image.height > 0 &&
         image.pixels.size() == static_cast<size_t>(image.width) * static_cast<size_t>(image.height);
}

std::optional<SpriteImage> Make(std::string_view name) {
  auto& lib = Library();
  std::optional<SpriteImage> image = lib.provider ? lib.provider(name) : std::nullopt;
  if (!image) {
    Log::Warn("unknown sprite '{}'", name);
  } else if (!Valid(*image)) {
    Log::Warn("sprite '{}' has {} pixels for {}x{}", name, image->pixels.size(), image->width, image->height);
    image.reset();
  }
  return image;
}

}  // namespace

void SpriteLibrary::SetProvider(Provider provider) {
  Library().provider = std::move(provider);
  Library().cache.clear();
}

const SpriteImage* SpriteLibrary::Get(std::string_view name) {
  auto& cache = Library().cache;
  auto it = cache.find(std::string(name));
  if (it == cache.end()) it = cache.emplace(std::string(name), Make(name)).first;
  // Growing an unordered_map does not move its elements, so this pointer stays good until
  // SetProvider or Clear empties the cache.
  return it->second ? &*it->second : nullptr;
}

void SpriteLibrary::Clear() {
  Library().provider = nullptr;
  Library().cache.clear();
}

}  // namespace engine
