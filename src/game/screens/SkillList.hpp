// The talent list on the skills page: one cell per talent with its lock or level; a click opens
// the talent screen for that talent.
#pragma once
#include "engine/core/Component.hpp"
#include "engine/core/GameObject.hpp"

namespace game {

class SkillList : public engine::Component {
 public:
  engine::GameObject* content = nullptr;  // child "contents": cell b is named b
  engine::GameObject* click = nullptr;    // child "click"
  engine::GameObject* skillUsePanel = nullptr;

  void OnEnable() override;
  // Cell b reads "锁" below hero level 2b, else "Lv" and the talent's level.
  void UpdateUI();

 private:
  void SetUp();
  void OnClick(engine::GameObject& cell, int number);

  bool setUp_ = false;
};

}  // namespace game
