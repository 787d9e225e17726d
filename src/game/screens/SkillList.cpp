/*
 * Labels the skill cells with a lock or a skill level and reports clicks through NotAvailable.
 * Setup runs when BindOnce returns true; other enables just hide the highlight, so the cells are
 * not wired again.
 */
#include "game/screens/SkillList.hpp"

#include <string>

#include "engine/ui/Text.hpp"
#include "game/content/SpriteName.hpp"
#include "game/core/MainController.hpp"
#include "game/screens/MainPanel.hpp"
#include "game/screens/NotAvailable.hpp"

namespace game {

void SkillList::OnEnable() {
  if (BindOnce()) SetUp();
  else HideHighlight();
}

void SkillList::SetUp() {
  HideHighlight();
  if (MainPanel* hub = MainController::Instance->mainPanel.get()) skillUsePanel = hub->skillUsePanel;
  if (!content) return;
  UpdateUI();
  // The name test asks whether a number is present, not its value, so cell 0 counts too.
  for (engine::Transform* cell : content->transform().children())
    if (SpriteName::Number(cell->gameObject().name) && cell->childCount() > 1)
      cell->GetChild(1)->gameObject().SetActive(false);
  WireCells([](engine::GameObject&) { NotAvailable("SkillMessage"); });
}

void SkillList::UpdateUI() {
  if (!content) return;
  const MainData& d = *MainController::Instance->mainData;
  for (engine::Transform* cell : content->transform().children()) {
    std::optional<int> b = SpriteName::Number(cell->gameObject().name);
    if (!b || cell->childCount() < 3 || *b >= static_cast<int>(d.skill.size())) continue;
    // Skill b opens at hero level 2 * b: skill 10 reads "锁" at level 19 and shows its own level
    // from 20.
    if (auto* label = cell->GetChild(2)->gameObject().GetComponent<engine::Text>())
      label->text = d.level < 2 * *b ? "锁" : "Lv" + std::to_string(d.skill[*b]);
  }
}

}  // namespace game
