// Where the portrait canvas sits in a window: scaled to fit, centred, bars on the other sides.
#pragma once
#include "engine/core/Math.hpp"

namespace engine {

struct Letterbox {
  static constexpr float kCanvasWidth = 1080, kCanvasHeight = 1920;

  int x = 0, y = 0, width = 0, height = 0;  // the canvas area in window pixels, top-left origin

  static Letterbox Fit(int windowWidth, int windowHeight);
  // Window pixel (top-left origin, y down) to a screen pixel of the canvas area (bottom-left origin, y up).
  Vector2 WindowToScreen(float px, float py) const;
  // Screen pixels per canvas unit.
  float scale() const { return width / kCanvasWidth; }
};

}  // namespace engine
