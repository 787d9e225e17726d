// Stand-in blow panel: an empty screen under the name "HitPanel" until the battle field's lands.
#pragma once
#include "engine/ui/Panel.hpp"
#include "engine/ui/PanelData.hpp"

namespace game {

class HitPanelData : public engine::PanelData {};

class HitPanel : public engine::Panel {
 public:
  static constexpr const char* kName = "HitPanel";
};

}  // namespace game
