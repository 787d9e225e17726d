// The shop list on the shop page: one cell per shop item with today's stock; a click opens the
// shop screen for that item.
#pragma once
#include "game/ui/CellList.hpp"

namespace game {

class ShopList : public CellList {
 public:

  void OnEnable() override;
  // Each stock label reads "售空" at 0 or less, else the number.
  void UpdateUI();

};

}  // namespace game
