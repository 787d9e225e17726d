/*
 * Binds the inherited run controls for five rows, then the name and entry-count labels of the
 * rows.
 */
#include "game/screens/MapBtnPanel.hpp"

#include "engine/ui/LayoutBinder.hpp"
#include "engine/ui/Text.hpp"

namespace game {

void MapBtnPanel::BindControls(engine::LayoutBinder& binder) {
  BindRunControls(binder, kDungeons);
  ItemText = BindRowLabels(binder, "Item", "Text");
  ItemNumber = BindRowLabels(binder, "Item", "Number");
}

}  // namespace game
