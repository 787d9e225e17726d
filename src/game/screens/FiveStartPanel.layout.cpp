/*
 * One to three stars are bound as closing buttons; S4, S5 and the backdrop are not.
 */
#include "engine/ui/Button.hpp"
#include "game/screens/FiveStartPanel.hpp"
#include "game/ui/Bind.hpp"

namespace game {

void FiveStartPanel::BindControls(engine::LayoutBinder& binder) {
  BIND_CLOSE(binder, S1, S2, S3);
  BIND(binder, S4, S5);
  BIND_CLOSE(binder, ShopCloseBtn);
  BIND(binder, ShopClosePanel);
}

}  // namespace game
