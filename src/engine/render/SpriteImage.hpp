// Pixels of one sprite as the game makes them, ready for the backend to upload.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Math.hpp"

namespace engine {

// Widths of a sprite's nine-slice border in sprite pixels; all zero for a sprite that only stretches.
struct SpriteBorder {
  int left = 0, bottom = 0, right = 0, top = 0;
  bool empty() const { return left <= 0 && bottom <= 0 && right <= 0 && top <= 0; }
};

struct SpriteImage {
  int width = 0, height = 0;
  std::vector<uint32_t> pixels;  // 0xAARRGGBB, row by row from the top
  float pixelsPerUnit = 16;
  Vector2 pivot{0.5f, 0.5f};  // fraction of the size, from the bottom-left
  SpriteBorder border;
};

}  // namespace engine
