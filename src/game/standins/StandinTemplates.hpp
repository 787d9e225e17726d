// Stand-in templates for the battle field ("ObjectPool", "PlayerGenerator", "MonsterGenerator", "MainMap"),
// registered until the battle field's own templates replace them.
#pragma once

namespace game {

class StandinTemplates {
 public:
  static void Install();
};

}  // namespace game
