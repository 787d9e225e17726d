// The potion list on the potions page: a click on cell "yaoshui" + k opens the potion screen for
// potion kind k - 1.
#pragma once
#include "game/ui/CellList.hpp"

namespace game {

class YaoshuiList : public CellList {
 public:
  void OnEnable() override;
  // Wires the cells' clicks; runs once.
  void UpdateUI();
};

}  // namespace game
