/*
 * Joins the current world, but leaves the one it joined, which need not be current any more.
 */
#include "engine/physics/Collider2D.hpp"

#include "engine/physics/PhysicsWorld.hpp"

namespace engine {

Collider2D::~Collider2D() {
  if (world_) world_->Remove(*this);
}

void Collider2D::OnEnable() {
  if (auto* w = PhysicsWorld::Current()) w->Add(*this);
}

void Collider2D::OnDisable() {
  if (world_) world_->Remove(*this);
}

}  // namespace engine
