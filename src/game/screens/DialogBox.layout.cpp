/*
 * Binds the story text; skip and close are both bound as closing buttons.
 */
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "game/screens/DialogBox.hpp"
#include "game/ui/Bind.hpp"

namespace game {

void DialogBox::BindControls(engine::LayoutBinder& binder) {
  BIND(binder, TextChat);
  BIND_CLOSE(binder, Button_Skip, DCloseBtn);
}

}  // namespace game
