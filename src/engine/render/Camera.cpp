/*
 * Converts between world and screen points for an orthographic view and picks the main camera.
 * Each camera adds itself to a shared list when made and leaves it when destroyed, so main() can
 * take the first usable entry in creation order.
 */
#include "engine/render/Camera.hpp"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.hpp"
#include "engine/render/Screen.hpp"

namespace engine {
namespace {

std::vector<Camera*>& AllCameras() {
  static std::vector<Camera*> cameras;
  return cameras;
}

// A zero or negative size (a minimised window) would divide by zero.
float ScreenWidth() { return static_cast<float>(std::max(Screen::width, 1)); }
float ScreenHeight() { return static_cast<float>(std::max(Screen::height, 1)); }

}  // namespace

Camera::Camera() { AllCameras().push_back(this); }

Camera::~Camera() { std::erase(AllCameras(), this); }

Camera* Camera::main() {
  for (auto* c : AllCameras())
    if (!c->gameObject().destroyed() && c->isActiveAndEnabled()) return c;
  return nullptr;
}

Vector2 Camera::HalfExtents() const {
  // Size 5 on a 1080x1920 screen gives a half width of 5 * 1080 / 1920 = 2.8125.
  return {orthographicSize * ScreenWidth() / ScreenHeight(), orthographicSize};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  Vector3 eye = transform().position();
  Vector2 half = HalfExtents();
  // With those numbers a point at the camera's own x lands on 2.8125 / 5.625 * 1080 = 540, the
  // middle column.
  return {(world.x - eye.x + half.x) / (2 * half.x) * ScreenWidth(),
          (world.y - eye.y + half.y) / (2 * half.y) * ScreenHeight(), world.z - eye.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
  Vector3 eye = transform().position();
  Vector2 half = HalfExtents();
  return {eye.x + (screen.x / ScreenWidth() * 2 - 1) * half.x, eye.y + (screen.y / ScreenHeight() * 2 - 1) * half.y,
          eye.z + screen.z};
}

}  // namespace engine
