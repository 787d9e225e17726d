// Reading back one pixel of a freshly drawn screenshot, for the painter tests.
#pragma once
#include <SDL.h>

#include <cstdint>
#include <ostream>

#include "engine/sdl/Screenshot.hpp"

namespace engine {

struct Rgb {
  int r, g, b;
  bool operator==(const Rgb&) const = default;
};

inline std::ostream& operator<<(std::ostream& o, const Rgb& c) {
  return o << "(" << c.r << "," << c.g << "," << c.b << ")";
}

// The pixel at (x, y) of a shot's surface, top-left origin.
inline Rgb PixelOf(const SDL_Surface* s, int x, int y) {
  auto* p = static_cast<const uint8_t*>(s->pixels) + y * s->pitch + x * 4;
  return {p[0], p[1], p[2]};
}

// Draws the current frame into the shot and reads the pixel at (x, y).
inline Rgb ShotPixel(Screenshot& shot, int x, int y) {
  shot.Draw();
  return PixelOf(shot.surface(), x, y);
}

}  // namespace engine
