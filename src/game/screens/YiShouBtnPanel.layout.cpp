/*
 * Binds the run controls shared with the base panel, then the health and message labels for each
 * row.
 */
#include "game/screens/YiShouBtnPanel.hpp"

#include "engine/ui/LayoutBinder.hpp"
#include "engine/ui/Text.hpp"

namespace game {

void YiShouBtnPanel::BindControls(engine::LayoutBinder& binder) {
  BindRunControls(binder, kBeasts);
  ItemHP = BindRowLabels(binder, "Item", "HP");
  MessageText = BindRowLabels(binder, "Message", "Text");
}

}  // namespace game
