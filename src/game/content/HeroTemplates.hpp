// Templates of the hero: "player" with its rig, mounts, pets and SpinBase, and its HP bar
// "PlayerHpBar". Install also registers the item and projectile templates the hero uses.
#pragma once
#include <string>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class HeroTemplates {
 public:
  static void Install();
  static engine::GameObject* MakePlayer(const std::string& name, engine::Transform* parent);
  static engine::GameObject* MakeHpBar(const std::string& name, engine::Transform* parent);
};

}  // namespace game
