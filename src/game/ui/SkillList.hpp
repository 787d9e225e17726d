// The talent list on the skills page: one cell per talent with its lock or level; a click opens
// the talent screen for that talent.
#pragma once
#include "game/ui/CellList.hpp"

namespace game {

class SkillList : public CellList {
 public:
  engine::GameObject* skillUsePanel = nullptr;

  void OnEnable() override;
  // Cell b reads "锁" below hero level 2b, else "Lv" and the talent's level.
  void UpdateUI();

 private:
  void SetUp();
  void Open(engine::GameObject& cell);
};

}  // namespace game
