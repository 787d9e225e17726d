#include "game/content/ContentMaterials.hpp"

#include "engine/render/MaterialLibrary.hpp"

namespace game {

void ContentMaterials::Install() {
  // The painters desaturate whatever carries a positive "_Grey".
  engine::Material grey("Shader/SpriteGreyMaterial");
  grey.SetFloat("_Grey", 1);
  engine::MaterialLibrary::Register(grey.name, grey);
}

}  // namespace game
