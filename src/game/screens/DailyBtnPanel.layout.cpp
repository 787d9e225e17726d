/*
 * Binds the two closing buttons and the container whose children are the day cells.
 */
#include "engine/ui/Button.hpp"
#include "game/screens/DailyBtnPanel.hpp"
#include "game/ui/Bind.hpp"

namespace game {

void DailyBtnPanel::BindControls(engine::LayoutBinder& binder) {
  BIND_CLOSE(binder, ZCloseBtn, ZClosePanel);
  BIND(binder, Contents);
}

}  // namespace game
