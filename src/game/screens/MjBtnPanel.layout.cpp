/*
 * Binds the four realm buttons first and their two label columns after, because BindRowLabels
 * makes one label per button already bound.
 */
#include "game/screens/MjBtnPanel.hpp"

#include "engine/ui/LayoutBinder.hpp"
#include "engine/ui/Text.hpp"

namespace game {

void MjBtnPanel::BindControls(engine::LayoutBinder& binder) {
  BindRunControls(binder, kRealms);
  ItemText = BindRowLabels(binder, "Item", "Text");
  ItemNumber = BindRowLabels(binder, "Item", "Number");
}

}  // namespace game
