// An orthographic view of the world centred on its object, and the world<->screen conversions.
#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"

namespace engine {

class Camera : public Component {
 public:
  Camera();
  ~Camera() override;

  // The first camera made that is still enabled on an active object; null when none is.
  static Camera* main();

  float orthographicSize = 5;  // half the view height in world units
  Color backgroundColor{0, 0, 0, 1};

  // Screen points are pixels from the bottom-left corner of the screen, y up; z is the depth in
  // front of the camera (world z minus camera z).
  Vector3 WorldToScreenPoint(Vector3 world) const;
  Vector3 ScreenToWorldPoint(Vector3 screen) const;

  // Half the view's width and height in world units, from the screen's shape.
  Vector2 HalfExtents() const;
};

}  // namespace engine
