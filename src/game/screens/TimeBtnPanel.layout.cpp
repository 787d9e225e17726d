/*
 * Ties the close controls, the four option buttons with their check marks, and the remaining
 * controls to fields.
 */
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "game/screens/TimeBtnPanel.hpp"
#include "game/ui/Bind.hpp"

namespace game {

void TimeBtnPanel::BindControls(engine::LayoutBinder& binder) {
  BIND_CLOSE(binder, ZCloseBtn, ZClosePanel);
  bind::Options(binder, D, Check);
  BIND(binder, ZEnterBtn, Number);
}

}  // namespace game
