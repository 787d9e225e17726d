/*
 * Fills the shop screen's texts, icon and buy button from the layout, and its two close buttons
 * through BIND_CLOSE.
 */
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/screens/ShopMessage.hpp"
#include "game/ui/Bind.hpp"

namespace game {

void ShopMessage::BindControls(engine::LayoutBinder& binder) {
  BIND(binder, SName, SMessage1, SMessage2, Number, SIcon, ShopEnterBtn);
  BIND_CLOSE(binder, ShopCloseBtn, ShopClosePanel);
}

}  // namespace game
