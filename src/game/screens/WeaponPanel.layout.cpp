/*
 * Binds the weapon screen's controls, including the close controls that get no click handler.
 */
#include "engine/ui/Button.hpp"
#include "engine/ui/LayoutBinder.hpp"
#include "engine/ui/Text.hpp"
#include "game/screens/WeaponPanel.hpp"
#include "game/ui/Bind.hpp"

namespace game {

void WeaponPanel::BindControls(engine::LayoutBinder& binder) {
  BIND(binder, ZClosePanel, ZCloseBtn, Frame, D1, D2, D3, D4, Check, ZEnterBtn, Number);
}

}  // namespace game
