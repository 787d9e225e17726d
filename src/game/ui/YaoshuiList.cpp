/*
 * Wires the potion cells on the first enable. Names count from 1 and kinds from 0, so "yaoshui1"
 * opens kind 0; other names open nothing.
 */
#include "game/ui/YaoshuiList.hpp"

#include "engine/ui/PanelManager.hpp"
#include "game/content/SpriteName.hpp"
#include "game/screens/YaoshuiMessage.hpp"

namespace game {

void YaoshuiList::OnEnable() {
  if (BindOnce()) UpdateUI();
  HideHighlight();
}

void YaoshuiList::UpdateUI() {
  WireCells([](engine::GameObject& cell) {
    if (std::optional<int> k = SpriteName::PrefixedNumber(cell.name, "yaoshui"))
      engine::PanelManager::Open<YaoshuiMessage>(YaoshuiMessageData::For(*k - 1));
  });
}

}  // namespace game
