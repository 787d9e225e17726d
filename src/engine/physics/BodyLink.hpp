// A component's Box2D body and the transform pose last exchanged with it.
#pragma once
#include "engine/core/Math.hpp"

class b2Body;

namespace engine {

class Transform;

struct BodyLink {
  b2Body* body = nullptr;
  Vector3 syncedPosition{};
  float syncedEulerZ = 0;

  // True when code moved or turned the transform since the last exchange.
  bool MovedSince(const Transform& t) const;
  void Remember(const Transform& t);
};

}  // namespace engine
