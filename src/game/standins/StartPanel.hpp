// Stand-in title screen: shows the title under the name "StartPanel" until the screens' one lands.
#pragma once
#include "engine/ui/Panel.hpp"
#include "engine/ui/PanelData.hpp"

namespace game {

class StartPanelData : public engine::PanelData {};

class StartPanel : public engine::Panel {
 public:
  static constexpr const char* kName = "StartPanel";
};

}  // namespace game
