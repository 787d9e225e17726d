/*
 * Collects the bar's buttons on the first enable, gives each its icon, then turns on those named
 * in the record's skillAdd.
 */
#include "game/ui/GameRecord.hpp"
#include "game/ui/SkillUsePanel.hpp"

#include "engine/ui/Image.hpp"
#include "game/content/SpriteName.hpp"
#include "game/content/TalentArt.hpp"
#include "game/core/MainController.hpp"

namespace game {

// A bar button shows the icon of the talent it is named after.
void SkillUsePanel::ShowIcon(engine::Transform& button) {
  std::optional<int> n = SpriteName::Number(button.gameObject().name);
  engine::Transform* icon = button.Find("icon");
  if (!n || !icon) return;
  if (auto* image = icon->gameObject().GetComponent<engine::Image>()) image->sprite = TalentArt::SpriteName(*n);
}

void SkillUsePanel::OnEnable() {
  if (setUp_) return;
  // Set before the lookup, so a bar without "contents" is not searched again.
  setUp_ = true;
  engine::Transform* list = transform().Find("contents");
  if (!list) return;
  content = &list->gameObject();
  for (engine::Transform* child : list->children()) {
    contentItems.push_back(&child->gameObject());
    ShowIcon(*child);
  }
  // Entries match buttons by full name. This only turns buttons on; one that no entry names keeps
  // the state it had.
  for (const std::string& entry : Record().skillAdd)
    for (engine::GameObject* button : contentItems)
      if (!entry.empty() && button->name == entry) button->SetActive(true);
}

}  // namespace game
