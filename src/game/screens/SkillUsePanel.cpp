/*
 * Collects the bar's buttons on the first enable and shows those whose names are in the saved
 * skillAdd. Later changes come from SkillMessage, which switches the buttons through contentItems.
 */
#include "game/screens/SkillUsePanel.hpp"

#include "game/core/MainController.hpp"

namespace game {

void SkillUsePanel::OnEnable() {
  if (setUp_) return;
  setUp_ = true;
  engine::Transform* list = transform().Find("contents");
  if (!list) return;
  content = &list->gameObject();
  for (engine::Transform* child : list->children()) contentItems.push_back(&child->gameObject());
  for (const std::string& entry : MainController::Instance->mainData->skillAdd)
    for (engine::GameObject* button : contentItems)
      if (!entry.empty() && button->name == entry) button->SetActive(true);
}

}  // namespace game
