// Registers the game's materials by asset name ("Shader/SpriteGreyMaterial").
#pragma once

namespace game {

class ContentMaterials {
 public:
  static void Install();
};

}  // namespace game
