/*
 * Binds the reward and countdown texts and the skip and close buttons, looked up under "Card".
 */
#include "engine/ui/Button.hpp"
#include "engine/ui/LayoutBinder.hpp"
#include "engine/ui/Text.hpp"
#include "game/screens/AdVideoPanel.hpp"
#include "game/ui/Bind.hpp"

namespace game {

void AdVideoPanel::BindControls(engine::LayoutBinder& binder) {
  BIND_IN(binder, "Card", RewardText, CountdownText, SkipBtn, CloseBtn);
}

}  // namespace game
