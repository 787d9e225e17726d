/*
 * Fills the stock labels and wires the cells once, when BindOnce reports true. The number in a
 * cell's name ties it to its entry in the record's shop list, both for the label and for the
 * click. Later enables only hide the highlight, so a stock change shows after another call to
 * UpdateUI.
 */
#include "game/ui/GameRecord.hpp"
#include "game/ui/ShopList.hpp"

#include <memory>
#include <string>

#include "engine/ui/PanelManager.hpp"
#include "engine/ui/Text.hpp"
#include "game/content/SpriteName.hpp"
#include "game/core/MainController.hpp"
#include "game/screens/ShopMessage.hpp"

namespace game {

void ShopList::OnEnable() {
  if (BindOnce()) {
    Controller().shopPanel = this;
    UpdateUI();
    WireCells([](engine::GameObject& cell) {
      auto data = std::make_shared<ShopMessageData>();
      // A cell whose name holds no number opens the screen with -1.
      data->SNumber = SpriteName::Number(cell.name).value_or(-1);
      engine::PanelManager::Open<ShopMessage>(data);
    });
  }
  HideHighlight();
}

void ShopList::UpdateUI() {
  if (!content) return;
  const auto& stock = Record().shop;
  for (engine::Transform* cell : content->transform().children()) {
    std::optional<int> i = SpriteName::Number(cell->gameObject().name);
    // A number past the end of the stock, or a cell without a second child for the label, leaves
    // the cell as it is.
    if (!i || *i >= static_cast<int>(stock.size()) || cell->childCount() < 2) continue;
    if (auto* label = cell->GetChild(1)->gameObject().GetComponent<engine::Text>())
      label->text = stock[*i] <= 0 ? "售空" : std::to_string(stock[*i]);
  }
}

}  // namespace game
