/*
 * Sets up the talent cells on the first enable and refreshes their labels on request. The number
 * in a cell's name picks the talent for its icon, its label and the screen a click opens. Later
 * enables only hide the highlight, so a new level shows after UpdateUI is called.
 */
#include "game/ui/GameRecord.hpp"
#include "game/ui/SkillList.hpp"

#include <string>

#include "engine/ui/Image.hpp"
#include "engine/ui/PanelManager.hpp"
#include "engine/ui/Text.hpp"
#include "game/content/SpriteName.hpp"
#include "game/content/TalentArt.hpp"
#include "game/core/MainController.hpp"
#include "game/screens/hub/MainPanel.hpp"
#include "game/screens/SkillMessage.hpp"

namespace game {

void SkillList::OnEnable() {
  if (BindOnce()) SetUp();
  else HideHighlight();
}

void SkillList::SetUp() {
  HideHighlight();
  // Taken before the content check, so the skill bar is known even when the list has no cells to
  // fill.
  if (MainPanel* hub = Controller().mainPanel.get()) skillUsePanel = hub->skillUsePanel;
  if (!content) return;
  UpdateUI();
  for (engine::Transform* cell : content->transform().children()) {
    std::optional<int> b = SpriteName::Number(cell->gameObject().name);
    // Icon and second child need two children; the label in UpdateUI is the third and needs three.
    if (!b || cell->childCount() < 2) continue;
    if (auto* icon = cell->GetChild(0)->gameObject().GetComponent<engine::Image>()) icon->sprite = TalentArt::SpriteName(*b);
    cell->GetChild(1)->gameObject().SetActive(false);
  }
  WireCells([this](engine::GameObject& cell) { Open(cell); });
}

void SkillList::Open(engine::GameObject& cell) {
  std::optional<int> n = SpriteName::Number(cell.name);
  if (!n) return;
  // Passes false and the clicked cell, where a skill bar button passes true and no cell for the
  // same screen.
  engine::PanelManager::Open<SkillMessage>(SkillMessageData::For(*n, false, &cell));
}

void SkillList::UpdateUI() {
  if (!content) return;
  const MainData& d = Record();
  for (engine::Transform* cell : content->transform().children()) {
    std::optional<int> b = SpriteName::Number(cell->gameObject().name);
    if (!b || cell->childCount() < 3 || *b >= static_cast<int>(d.skill.size())) continue;
    if (auto* label = cell->GetChild(2)->gameObject().GetComponent<engine::Text>())
      label->text = !SkillMessage::IsUnlocked(*b, d.level) ? "锁" : "Lv" + std::to_string(d.skill[*b]);
  }
}

}  // namespace game
