// The potion list on the potions page: a click on cell "yaoshui" + k opens the potion screen for
// potion kind k - 1.
#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"

namespace game {

class YaoshuiList : public engine::Component {
 public:
  engine::GameObject* content = nullptr;  // child "contents"
  engine::GameObject* click = nullptr;    // child "click"

  void OnEnable() override;
  // Wires the cells' clicks; runs once.
  void UpdateUI();

 private:
  bool setUp_ = false;
};

}  // namespace game
