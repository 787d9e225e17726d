// Base of the hub's lists of named cells (talents, potions, shop): binds the "contents" and
// "click" children once and puts the selection highlight on a clicked cell.
#pragma once
#include <functional>

#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"

namespace game {

class CellList : public engine::Component {
 public:
  engine::GameObject* content = nullptr;  // child "contents": the cells
  engine::GameObject* click = nullptr;    // child "click": the selection highlight

 protected:
  // Finds the two children the first time; false when it had already done so.
  bool BindOnce();
  // Calls onClick(cell) when a cell's button is pressed, after highlighting the cell.
  void WireCells(const std::function<void(engine::GameObject& cell)>& onClick);
  void Highlight(engine::GameObject& cell);
  void HideHighlight();

 private:
  bool bound_ = false;
};

}  // namespace game
