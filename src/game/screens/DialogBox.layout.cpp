/*
 * Binds the story label and the two closing buttons by name; the label is used in OnInit without a
 * check.
 */
#include "engine/ui/Button.hpp"
#include "engine/ui/LayoutBinder.hpp"
#include "engine/ui/Text.hpp"
#include "game/screens/DialogBox.hpp"

namespace game {

void DialogBox::BindControls(engine::LayoutBinder& binder) {
  TextChat = binder.Get<engine::Text>("TextChat");
  Button_Skip = binder.Get<engine::Button>("Button_Skip");
  DCloseBtn = binder.Get<engine::Button>("DCloseBtn");
}

}  // namespace game
