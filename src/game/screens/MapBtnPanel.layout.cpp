/*
 * Binds the run controls for as many rows as kDungeons.
 */
#include "game/screens/MapBtnPanel.hpp"

#include "engine/ui/LayoutBinder.hpp"

namespace game {

void MapBtnPanel::BindControls(engine::LayoutBinder& binder) {
  BindRunControls(binder, kDungeons);
}

}  // namespace game
