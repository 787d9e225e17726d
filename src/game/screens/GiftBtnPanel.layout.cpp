/*
 * Binds the two closing buttons and the seven day buttons with their check marks.
 */
#include "engine/ui/Button.hpp"
#include "game/screens/GiftBtnPanel.hpp"
#include "game/ui/Bind.hpp"

namespace game {

void GiftBtnPanel::BindControls(engine::LayoutBinder& binder) {
  BIND_CLOSE(binder, ZCloseBtn, ZClosePanel);
  bind::Options(binder, D, Check);
}

}  // namespace game
