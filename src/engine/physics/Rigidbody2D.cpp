/*
 * Belongs to a world while enabled. Position and moves go through the Box2D body when there is
 * one, and straight to the transform otherwise.
 */
#include "engine/physics/Rigidbody2D.hpp"

#include <box2d/b2_body.h>

#include "engine/core/GameObject.hpp"
#include "engine/physics/PhysicsWorld.hpp"

namespace engine {

Rigidbody2D::~Rigidbody2D() {
  if (world_) world_->Remove(*this, false);
}

void Rigidbody2D::OnEnable() {
  if (auto* w = PhysicsWorld::Current()) w->Add(*this);
}

void Rigidbody2D::OnDisable() {
  if (world_) world_->Remove(*this, true);
}

Vector2 Rigidbody2D::position() const {
  if (!link_.body) return transform().position().xy();
  b2Vec2 p = link_.body->GetPosition();
  return {p.x, p.y};
}

void Rigidbody2D::MovePosition(Vector2 target) {
  if (link_.body) {
    // Held until the next fixed step; a second call before then replaces the first.
    pendingMove_ = target;
    return;
  }
  float z = transform().position().z;
  transform().SetPosition({target.x, target.y, z});
}

}  // namespace engine
