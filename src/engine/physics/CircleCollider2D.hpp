// A circle outline; under uneven scale it takes the larger axis.
#pragma once
#include "engine/physics/Collider2D.hpp"

namespace engine {

class CircleCollider2D : public Collider2D {
 public:
  float radius = 0.5f;
  ColliderShape Shape(Vector2 scale) const override;
};

}  // namespace engine
