/*
 * Binds the run controls for as many rows as kRealms.
 */
#include "game/screens/MjBtnPanel.hpp"

#include "engine/ui/LayoutBinder.hpp"

namespace game {

void MjBtnPanel::BindControls(engine::LayoutBinder& binder) {
  BindRunControls(binder, kRealms);
}

}  // namespace game
