// Plugs the generated pixel art into the engine's sprite library.
#pragma once

#include "engine/render/SpriteImage.hpp"
#include "game/content/PixelImage.hpp"

namespace game {

class ContentArt {
 public:
  // Every sprite name is then served by PixelArt, with its nine-slice border; unknown names get
  // its placeholder.
  static void Install();
  static engine::SpriteImage ToSprite(PixelImage image);
};

}  // namespace game
