#include "game/screens/YaoshuiList.hpp"

#include "engine/ui/Button.hpp"
#include "game/content/SpriteName.hpp"
#include "game/screens/NotAvailable.hpp"

namespace game {

void YaoshuiList::OnEnable() {
  if (!setUp_) {
    setUp_ = true;
    engine::Transform* list = transform().Find("contents");
    engine::Transform* highlight = transform().Find("click");
    content = list ? &list->gameObject() : nullptr;
    click = highlight ? &highlight->gameObject() : nullptr;
    UpdateUI();
  }
  if (click) click->SetActive(false);
}

void YaoshuiList::UpdateUI() {
  if (!content) return;
  for (engine::Transform* cell : content->transform().children()) {
    std::optional<int> k = SpriteName::PrefixedNumber(cell->gameObject().name, "yaoshui");
    auto* button = cell->gameObject().GetComponent<engine::Button>();
    if (!k || *k < 1 || !button) continue;
    button->onClick.AddListener([this, cell] {
      if (click) {
        click->SetActive(true);
        click->transform().SetParent(cell, false);
        click->transform().localPosition = {0, 0, 0};
      }
      NotAvailable("YaoshuiMessage");
    });
  }
}

}  // namespace game
