/*
 * Binds the closing controls, the row container and the confirm dialog.
 */
#include <string>

#include "engine/ui/Button.hpp"
#include "game/screens/ChengjiuBtnPanel.hpp"
#include "game/ui/Bind.hpp"

namespace game {

void ChengjiuBtnPanel::BindControls(engine::LayoutBinder& binder) {
  BIND_CLOSE(binder, ZCloseBtn, ZClosePanel);
  BIND(binder, contents);
  // Looks up "Item0" to "Item21" without keeping the results; rows are reached through contents.
  for (int k = 0; k < kBoundRows; ++k) binder.Get<engine::Button>("Item" + std::to_string(k));
  dialog.Bind(binder);
}

}  // namespace game
