/*
 * Copies the material on the first material() call; SetMaterial resets ownsMaterial_, so the next
 * call copies anew.
 */
#include "engine/render/SpriteRenderer.hpp"

namespace engine {

std::shared_ptr<Material> SpriteRenderer::material() {
  if (!ownsMaterial_) {
    material_ = material_ ? std::make_shared<Material>(*material_) : std::make_shared<Material>();
    ownsMaterial_ = true;
  }
  return material_;
}

void SpriteRenderer::SetMaterial(std::shared_ptr<Material> m) {
  material_ = std::move(m);
  ownsMaterial_ = false;
}

}  // namespace engine
