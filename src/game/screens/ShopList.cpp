/*
 * Shows today's stock in the shop cells and moves one shared highlight onto the clicked cell. The
 * first enable finds the children, registers the list with the controller, draws the labels and
 * wires the cells; later enables just hide the highlight. UpdateUI can be called again from
 * outside once stock has changed.
 */
#include "game/screens/ShopList.hpp"

#include <string>

#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "game/content/SpriteName.hpp"
#include "game/core/MainController.hpp"
#include "game/screens/NotAvailable.hpp"

namespace game {

void ShopList::OnEnable() {
  // Without this guard a second enable would add the click listeners again.
  if (!setUp_) {
    setUp_ = true;
    engine::Transform* list = transform().Find("contents");
    engine::Transform* highlight = transform().Find("click");
    content = list ? &list->gameObject() : nullptr;
    click = highlight ? &highlight->gameObject() : nullptr;
    MainController::Instance->shopPanel = this;
    UpdateUI();
    for (engine::Transform* cell : content ? content->transform().children() : std::vector<engine::Transform*>{})
      if (auto* button = cell->gameObject().GetComponent<engine::Button>())
        button->onClick.AddListener([this, cell] {
          if (click) {
            click->SetActive(true);
            // The highlight becomes a child of the clicked cell, and the zero local position then
            // puts it at that cell's origin.
            click->transform().SetParent(cell, false);
            click->transform().localPosition = {0, 0, 0};
          }
          NotAvailable("ShopMessage");
        });
  }
  if (click) click->SetActive(false);
}

void ShopList::UpdateUI() {
  if (!content) return;
  const auto& stock = MainController::Instance->mainData->shop;
  for (engine::Transform* cell : content->transform().children()) {
    std::optional<int> i = SpriteName::Number(cell->gameObject().name);
    // Skips children whose name gives no number, numbers beyond the stock list, and cells without
    // the second child that holds the label.
    if (!i || *i >= static_cast<int>(stock.size()) || cell->childCount() < 2) continue;
    if (auto* label = cell->GetChild(1)->gameObject().GetComponent<engine::Text>())
      label->text = stock[*i] <= 0 ? "售空" : std::to_string(stock[*i]);
  }
}

}  // namespace game
