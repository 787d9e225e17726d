// Shows a reward in a cell of a calendar screen: an icon and the line naming it, drawn from the
// table the screen pays from, so the layout never restates the rewards.
#pragma once
#include <string>
#include <string_view>

namespace engine {
class GameObject;
}

namespace game {

class RewardCell {
 public:
  // The name an equipment key shows ("Good_4_12" -> "冰霜法杖"), from the item names; the key itself
  // when it has none.
  static std::string EquipmentName(std::string_view key);
  // Puts icon on the Image at iconPath and label on the Text at labelPath, both below cell.
  static void Draw(engine::GameObject& cell, std::string_view iconPath, std::string_view labelPath,
                   const std::string& icon, const std::string& label);
};

}  // namespace game
