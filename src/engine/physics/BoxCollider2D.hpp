// An axis-aligned (in object space) box outline.
#pragma once
#include "engine/physics/Collider2D.hpp"

namespace engine {

class BoxCollider2D : public Collider2D {
 public:
  Vector2 size{1, 1};
  ColliderShape Shape(Vector2 scale) const override;
};

}  // namespace engine
