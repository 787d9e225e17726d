/*
 * Builds a texture the first time a sprite is asked for in a given look, and serves it from the
 * cache afterwards. The textures belong to this object, so callers must not destroy them. It has
 * to go before its renderer does.
 */
#include "engine/sdl/SpriteTextures.hpp"

#include <SDL.h>

#include <vector>

#include "engine/render/Material.hpp"
#include "engine/render/SpriteLibrary.hpp"

namespace engine {
namespace {

uint32_t Recolour(uint32_t argb, SpriteTextures::Look look) {
  uint32_t a = argb & 0xFF000000u;
  if (look == SpriteTextures::Look::White) return a | 0x00FFFFFFu;
  uint32_t r = (argb >> 16) & 0xFF, g = (argb >> 8) & 0xFF, b = argb & 0xFF;
  // The weights add up to 256, so white stays 255 after the shift, while pure red becomes 76.
  uint32_t y = (r * 77 + g * 150 + b * 29) >> 8;  // luma
  return a | (y << 16) | (y << 8) | y;
}

}  // namespace

SpriteTextures::~SpriteTextures() {
  for (auto& byName : cache_)
    for (auto& [name, e] : byName)
      if (e.texture) SDL_DestroyTexture(e.texture);
}

SDL_Texture* SpriteTextures::Make(const SpriteImage& image, Look look) {
  // The upload reads width x height pixels, so a shorter buffer is refused.
  if (image.width <= 0 || image.height <= 0 || image.pixels.size() < size_t(image.width) * image.height) return nullptr;
  std::vector<uint32_t> pixels = image.pixels;
  if (look != Look::Normal)
    for (auto& p : pixels) p = Recolour(p, look);
  SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, image.width, image.height);
  if (!t) return nullptr;
  SDL_UpdateTexture(t, nullptr, pixels.data(), image.width * 4);
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  return t;
}

SpriteTextures::Entry SpriteTextures::Get(std::string_view sprite, Look look) {
  auto& byName = cache_[static_cast<size_t>(look)];
  if (auto it = byName.find(sprite); it != byName.end()) return it->second;
  Entry e;
  e.image = sprite.empty() ? nullptr : SpriteLibrary::Get(sprite);
  if (e.image) e.texture = Make(*e.image, look);
  // Failures are stored too, so an unknown name is looked up only once per look.
  return byName[std::string(sprite)] = e;
}

// White is never returned here; a caller has to ask for it. A null material means Normal.
SpriteTextures::Look SpriteTextures::LookOf(const Material* m) {
  bool grey = m && (m->name.find("Grey") != std::string::npos || m->GetFloat("_Grey") > 0);
  return grey ? Look::Grey : Look::Normal;
}

}  // namespace engine
