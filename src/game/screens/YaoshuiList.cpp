/*
 * Wires the potion cells when BindOnce reports true, and hides the highlight on each enable.
 */
#include "game/screens/YaoshuiList.hpp"

#include "game/screens/NotAvailable.hpp"

namespace game {

void YaoshuiList::OnEnable() {
  if (BindOnce()) UpdateUI();
  HideHighlight();
}

void YaoshuiList::UpdateUI() {
  WireCells([](engine::GameObject&) { NotAvailable("YaoshuiMessage"); });
}

}  // namespace game
