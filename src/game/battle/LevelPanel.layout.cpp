/*
 * Binds the dialog's control pointers from the layout: ZClosePanel by itself, the other six under
 * "Frame".
 */
#include "engine/ui/Button.hpp"
#include "engine/ui/LayoutBinder.hpp"
#include "engine/ui/Text.hpp"
#include "game/battle/LevelPanel.hpp"
#include "game/ui/DialogScreen.hpp"

namespace game {

void LevelPanel::BindControls(engine::LayoutBinder& binder) {
  BIND_CLOSE(binder, ZClosePanel);
  BIND_CLOSE_IN(binder, "Frame", ZCloseBtn);
  BIND_IN(binder, "Frame", Message1Text, Message2Text, FBBtn, UpBtn, DownBtn);
}

}  // namespace game
