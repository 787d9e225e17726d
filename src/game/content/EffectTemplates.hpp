// Templates of the hero's projectiles "Effect_<family>_<look>" and the tap effects "Click1" to
// "Click5": a sprite, a trigger on a weightless body, the tag "Finish" and the hit data.
#pragma once
#include <string>
#include <string_view>

#include "engine/core/Math.hpp"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class EffectTemplates {
 public:
  static void Install();
  static bool IsEffect(std::string_view name);
  static bool IsClick(std::string_view name);
  static engine::GameObject* Make(const std::string& name, engine::Transform* parent);
  // The element colour a projectile carries into its hits.
  static engine::Color ElementOf(std::string_view name);
};

}  // namespace game
