// The skill bar: one button per talent that can be equipped, shown for the talents on the bar.
#pragma once
#include <vector>

#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"

namespace game {

class SkillUsePanel : public engine::Component {
 public:
  engine::GameObject* content = nullptr;          // child "contents"
  std::vector<engine::GameObject*> contentItems;  // the bar buttons, in child order

  void OnEnable() override;

 private:
  static void ShowIcon(engine::Transform& button);

  bool setUp_ = false;
};

}  // namespace game
