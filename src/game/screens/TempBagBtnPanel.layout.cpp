/*
 * Ties the screen's two close controls, its button and its label to their fields.
 */
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "game/screens/TempBagBtnPanel.hpp"
#include "game/ui/Bind.hpp"

namespace game {

void TempBagBtnPanel::BindControls(engine::LayoutBinder& binder) {
  BIND_CLOSE(binder, ZCloseBtn, ZClosePanel);
  BIND(binder, ZButton_YES, Text_Button_Skip);
}

}  // namespace game
