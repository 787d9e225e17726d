// The window that tells a player who started the game from a launcher why it cannot start (or
// cannot go on): drawn by the game itself on its portrait canvas, with its own font, so it never
// depends on the desktop's dialog tools or X core fonts. It stays until the player presses its
// button or closes it.
#pragma once
#include "engine/core/Math.hpp"
#include "engine/sdl/StartupFailure.hpp"

namespace engine {

class FailureWindow {
 public:
  // An area of the canvas in canvas units (1080 x 1920), top-left origin, y down.
  struct Area {
    float x = 0, y = 0, width = 0, height = 0;
    bool Holds(float px, float py) const { return px >= x && px < x + width && py >= y && py < y + height; }
  };
  static constexpr Area kPanel{90, 520, 900, 880};
  static constexpr Area kTitle{140, 570, 800, 110};
  static constexpr Area kWhy{140, 700, 800, 120};
  static constexpr Area kFolder{140, 840, 800, 150};
  static constexpr Area kDetail{140, 1000, 800, 230};
  static constexpr Area kButton{390, 1250, 300, 100};
  static constexpr Color kTitleColor = Color::Hex(0xFFCD75);
  static constexpr const char* kButtonText = "退出";

  // Shows the failure until the player is done with it. False, having shown nothing, when the
  // game's font cannot be read or no window can open.
  static bool Show(const StartupFailure& failure);
};

}  // namespace engine
