// The outline a collider hands to the physics world, already scaled into its body's space.
#pragma once
#include "engine/core/Math.hpp"

namespace engine {

struct ColliderShape {
  enum class Kind { Box, Circle };
  Kind kind = Kind::Box;
  Vector2 center{};       // relative to the body origin
  Vector2 halfExtents{};  // boxes
  float radius = 0;       // circles
  bool operator==(const ColliderShape&) const = default;
};

}  // namespace engine
