/*
 * Converts float colours to bytes and applies them to textures.
 */
#include "engine/sdl/SdlColor.hpp"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Clamping first keeps the cast from wrapping: 1.2 gives 255, and 0.5 gives 128.
Uint8 Byte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.f, 1.f) * 255)); }

}  // namespace

SDL_Color SdlColor::Of(Color c) { return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)}; }

void SdlColor::Tint(SDL_Texture* texture, SDL_Color c) {
  SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(texture, c.a);
}

}  // namespace engine
