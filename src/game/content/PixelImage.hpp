// A generated sprite: ARGB pixels with the size, scale and pivot the renderer needs.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace game {

struct PixelImage {
  int width = 0, height = 0;
  std::vector<uint32_t> pixels;  // 0xAARRGGBB, row 0 is the top row
  float pixelsPerUnit = 16;
  float pivotX = 0.5f, pivotY = 0.5f;  // fractions of the size, from the bottom-left corner

  uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

}  // namespace game
