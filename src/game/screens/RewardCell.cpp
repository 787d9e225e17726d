/*
 * Turns an equipment key into its display name by a prefix search of the name table, and writes an
 * icon and a label into a reward cell.
 */
#include "game/screens/RewardCell.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/GameConstants.hpp"

namespace game {

std::string RewardCell::EquipmentName(std::string_view key) {
  for (std::string_view entry : GameConstants::zhuangbeiNames)
    if (entry.size() > key.size() && entry.substr(0, key.size()) == key && entry[key.size()] == '_')
      return std::string(entry.substr(key.size() + 1));
  return std::string(key);
}

void RewardCell::Draw(engine::GameObject& cell, std::string_view iconPath, std::string_view labelPath,
                      const std::string& icon, const std::string& label) {
  // A missing child or component skips that half alone; the other is still drawn.
  if (engine::Transform* at = cell.transform().Find(iconPath))
    if (auto* image = at->gameObject().GetComponent<engine::Image>()) image->sprite = icon;
  if (engine::Transform* at = cell.transform().Find(labelPath))
    if (auto* text = at->gameObject().GetComponent<engine::Text>()) text->text = label;
}

}  // namespace game
