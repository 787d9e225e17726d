// Templates of the drops "Good_*" (one per item key) and the worn looks "Weapon_*" (with the
// armour's and shoes' "_left"/"_right" pieces), each drawing its generated sprite.
#pragma once
#include <string>
#include <string_view>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class ItemTemplates {
 public:
  static constexpr float kDropScale = 0.4f;  // of a drop on the field

  static void Install();
  static bool IsDrop(std::string_view name);
  static bool IsLook(std::string_view name);
  static engine::GameObject* MakeDrop(const std::string& name, engine::Transform* parent);
  static engine::GameObject* MakeLook(const std::string& name, engine::Transform* parent);
  // Drawing order of a worn look on the hero's rig.
  static int LookSorting(std::string_view name);
};

}  // namespace game
