#include "game/screens/SkillList.hpp"

#include <string>

#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "game/content/SpriteName.hpp"
#include "game/core/MainController.hpp"
#include "game/screens/MainPanel.hpp"
#include "game/screens/NotAvailable.hpp"

namespace game {

void SkillList::OnEnable() {
  if (!setUp_) SetUp();
  else if (click) click->SetActive(false);
}

void SkillList::SetUp() {
  setUp_ = true;
  engine::Transform* list = transform().Find("contents");
  engine::Transform* highlight = transform().Find("click");
  content = list ? &list->gameObject() : nullptr;
  click = highlight ? &highlight->gameObject() : nullptr;
  if (click) click->SetActive(false);
  if (MainPanel* hub = MainController::Instance->mainPanel.get()) skillUsePanel = hub->skillUsePanel;
  if (!content) return;
  UpdateUI();
  for (engine::Transform* cell : content->transform().children()) {
    std::optional<int> number = SpriteName::Number(cell->gameObject().name);
    if (!number) continue;
    if (cell->childCount() > 1) cell->GetChild(1)->gameObject().SetActive(false);
    if (auto* button = cell->gameObject().GetComponent<engine::Button>())
      button->onClick.AddListener([this, cell, n = *number] { OnClick(cell->gameObject(), n); });
  }
}

void SkillList::UpdateUI() {
  if (!content) return;
  const MainData& d = *MainController::Instance->mainData;
  for (engine::Transform* cell : content->transform().children()) {
    std::optional<int> b = SpriteName::Number(cell->gameObject().name);
    if (!b || cell->childCount() < 3 || *b >= static_cast<int>(d.skill.size())) continue;
    if (auto* label = cell->GetChild(2)->gameObject().GetComponent<engine::Text>())
      label->text = d.level < 2 * *b ? "锁" : "Lv" + std::to_string(d.skill[*b]);
  }
}

void SkillList::OnClick(engine::GameObject& cell, int number) {
  (void)number;
  if (click) {
    click->SetActive(true);
    click->transform().SetParent(&cell.transform(), false);
    click->transform().localPosition = {0, 0, 0};
  }
  NotAvailable("SkillMessage");
}

}  // namespace game
