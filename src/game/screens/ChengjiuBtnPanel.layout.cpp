/*
 * Binds the screen's controls, its embedded dialog and the row buttons.
 */
#include <string>

#include "engine/ui/Button.hpp"
#include "engine/ui/LayoutBinder.hpp"
#include "game/screens/ChengjiuBtnPanel.hpp"

namespace game {

void ChengjiuBtnPanel::BindControls(engine::LayoutBinder& binder) {
  ZCloseBtn = binder.Get<engine::Button>("ZCloseBtn");
  ZClosePanel = binder.Get<engine::Button>("ZClosePanel");
  contents = binder.Object("contents");
  // Covers Item0 to Item21; the results are not kept, since OnInit wires the children of contents.
  for (int k = 0; k < kBoundRows; ++k) binder.Get<engine::Button>("Item" + std::to_string(k));
  dialog.Bind(binder);
}

}  // namespace game
