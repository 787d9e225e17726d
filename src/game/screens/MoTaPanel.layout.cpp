/*
 * Fills the tower screen's control pointers from the layout, with the two close buttons bound
 * apart through BIND_CLOSE.
 */
#include "game/screens/MoTaPanel.hpp"
#include "game/ui/Bind.hpp"

#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"

namespace game {

void MoTaPanel::BindControls(engine::LayoutBinder& binder) {
  BIND(binder, PName, MessageText, TimeText, UpText, ZButton_YES);
  BIND_CLOSE(binder, ZCloseBtn, ZClosePanel);
  BIND(binder, Contents, Dialog);
}

}  // namespace game
