/*
 * A negative scale mirrors the centre but never the radius: radius 0.5 at scale (-2, 1) gives 1.
 */
#include "engine/physics/CircleCollider2D.hpp"

#include <algorithm>

namespace engine {

ColliderShape CircleCollider2D::Shape(Vector2 scale) const {
  ColliderShape s;
  s.kind = ColliderShape::Kind::Circle;
  s.center = {offset.x * scale.x, offset.y * scale.y};
  s.radius = std::abs(radius) * std::max(std::abs(scale.x), std::abs(scale.y));
  return s;
}

}  // namespace engine
