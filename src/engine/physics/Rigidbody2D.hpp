// A physics body for its object: Box2D moves the object, or code moves the body.
#pragma once
#include <optional>

#include "engine/core/Component.hpp"
#include "engine/core/Math.hpp"
#include "engine/physics/BodyLink.hpp"

namespace engine {

class PhysicsWorld;

enum class RigidbodyType2D { Dynamic, Kinematic, Static };

class Rigidbody2D : public Component {
 public:
  ~Rigidbody2D() override;

  RigidbodyType2D bodyType = RigidbodyType2D::Dynamic;
  Vector2 velocity{};  // pushed to the world before each step, read back after it
  float gravityScale = 1;
  bool freezeRotation = false;

  // The body's world position (the transform's while it is outside a world).
  Vector2 position() const;
  // Moves the body to target at the next fixed step: a kinematic body sweeps there (meeting what
  // lies between), the others are placed there and then simulated for the step.
  // Outside a world there is no step to wait for: the transform moves at once.
  void MovePosition(Vector2 target);

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;
  PhysicsWorld* world_ = nullptr;
  BodyLink link_;
  std::optional<Vector2> pendingMove_;
  Vector2 moveVelocity_{};  // the velocity that carries out this step's pending move
  bool moving_ = false;
};

}  // namespace engine
