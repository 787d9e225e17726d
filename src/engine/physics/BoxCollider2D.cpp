/*
 * The centre keeps the sign of the scale, so flipping mirrors it; the extents drop it.
 */
#include "engine/physics/BoxCollider2D.hpp"

namespace engine {

ColliderShape BoxCollider2D::Shape(Vector2 scale) const {
  ColliderShape s;
  s.kind = ColliderShape::Kind::Box;
  s.center = {offset.x * scale.x, offset.y * scale.y};
  s.halfExtents = {std::abs(size.x * scale.x) / 2, std::abs(size.y * scale.y) / 2};
  return s;
}

}  // namespace engine
