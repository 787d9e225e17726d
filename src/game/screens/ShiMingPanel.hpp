// The real-name notice shown to a minor by the anti-addiction check. Nothing in the code closes it
// and it wires no control: it stays over the game, as its text says.
#pragma once
#include "engine/ui/PanelData.hpp"
#include "game/ui/NoticePanel.hpp"

namespace game {

class ShiMingPanel : public DialogScreen<ShiMingPanel, engine::PanelData, NoticePanel> {
 public:
  static constexpr const char* kName = "ShiMingPanel";
};

}  // namespace game
