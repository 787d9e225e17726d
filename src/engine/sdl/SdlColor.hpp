// Engine colours as SDL's bytes, for the painters' draw colours and texture tints.
#pragma once
#include <SDL.h>

#include "engine/core/Math.hpp"

namespace engine {

struct SdlColor {
  // Each channel clamped to 0..1 and rounded to a byte.
  static SDL_Color Of(Color c);
  // Sets the texture's colour and alpha modulation.
  static void Tint(SDL_Texture* texture, SDL_Color c);
};

}  // namespace engine
