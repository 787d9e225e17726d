// What the backend draws for an object: a sprite by name, tinted, ordered, flipped, with a material.
#pragma once
#include <memory>
#include <string>

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/render/Material.hpp"

namespace engine {

class SpriteRenderer : public Component {
 public:
  std::string sprite;  // a SpriteLibrary name; empty draws nothing
  Color color = Color::white();
  int sortingOrder = 0;  // higher draws on top
  bool flipX = false;
  bool flipY = false;

  // This object's own material: the first call copies the one set (or a default), so changes
  // made through it never reach other objects sharing the original.
  std::shared_ptr<Material> material();
  // Shares m until material() is next asked for; null goes back to the default.
  void SetMaterial(std::shared_ptr<Material> m);
  // The material as it is, without copying (for drawing); may be null.
  const std::shared_ptr<Material>& sharedMaterial() const { return material_; }

 private:
  std::shared_ptr<Material> material_;
  bool ownsMaterial_ = false;
};

}  // namespace engine
