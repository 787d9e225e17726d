/*
 * Connects the blessing screen's texts, gain buttons and close controls to the layout, before Init
 * adds listeners to them.
 */
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "game/screens/ZhufuBtnPanel.hpp"
#include "game/ui/Bind.hpp"

namespace game {

void ZhufuBtnPanel::BindControls(engine::LayoutBinder& binder) {
  BIND(binder, NameLevel, D2Text, D3Text, Message, D1, D2, D3);
  BIND_CLOSE(binder, ZCloseBtn, ZClosePanel);
}

}  // namespace game
