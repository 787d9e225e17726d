// The shop list on the shop page: one cell per shop item with today's stock; a click opens the
// shop screen for that item.
#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"

namespace game {

class ShopList : public engine::Component {
 public:
  engine::GameObject* content = nullptr;  // child "contents": cell i is named i
  engine::GameObject* click = nullptr;    // child "click"

  void OnEnable() override;
  // Each stock label reads "售空" at 0 or less, else the number.
  void UpdateUI();

 private:
  bool setUp_ = false;
};

}  // namespace game
