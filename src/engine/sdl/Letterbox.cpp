/*
 * Fits the fixed-aspect canvas into a window and converts points into it.
 */
#include "engine/sdl/Letterbox.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

Letterbox Letterbox::Fit(int windowWidth, int windowHeight) {
  // The tighter side decides: 1080 x 1080 gives 0.5625, so a 608 x 1080 area at x 236.
  float s = std::min(windowWidth / kCanvasWidth, windowHeight / kCanvasHeight);
  Letterbox b;
  b.width = std::max(1, static_cast<int>(std::lround(kCanvasWidth * s)));
  b.height = std::max(1, static_cast<int>(std::lround(kCanvasHeight * s)));
  b.x = (windowWidth - b.width) / 2;
  b.y = (windowHeight - b.height) / 2;
  return b;
}

Vector2 Letterbox::WindowToScreen(float px, float py) const { return {px - x, height - (py - y)}; }

}  // namespace engine
