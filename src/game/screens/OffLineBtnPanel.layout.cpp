/*
 * Fills the offline-income screen's labels and buttons from the layout; its two close buttons go
 * through BIND_CLOSE instead.
 */
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "game/screens/OffLineBtnPanel.hpp"
#include "game/ui/Bind.hpp"

namespace game {

void OffLineBtnPanel::BindControls(engine::LayoutBinder& binder) {
  BIND(binder, YaoshuiText, ZhuangbeiText, ZSText, JZText, CoinText, ExpText, YesBtn, AdBtn);
  BIND_CLOSE(binder, ZCloseBtn, ZClosePanel);
}

}  // namespace game
