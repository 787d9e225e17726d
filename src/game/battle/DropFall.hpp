// Lets a drop fall from where it appeared onto the ground of the hero's map below it, so loot
// lies on the floor instead of hanging at head height over the hero's health bar.
#pragma once
#include <optional>

#include "engine/core/Math.hpp"

namespace engine {
class GameObject;
}

namespace game {

class DropFall {
 public:
  static constexpr float kGravity = 9.81f;  // as the physics world has it

  // Starts the fall; a drop over no ground stays where it appeared.
  static void Start(engine::GameObject& drop);
  // The drop's position once its bottom edge lies on the highest ground top below it.
  static std::optional<engine::Vector3> RestingPlace(const engine::GameObject& drop);
};

}  // namespace game
