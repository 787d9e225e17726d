/*
 * Binds the two labels and two buttons, all under the Card node; OnInit and OnOpen use them
 * without a null check.
 */
#include "engine/ui/Button.hpp"
#include "engine/ui/LayoutBinder.hpp"
#include "engine/ui/Text.hpp"
#include "game/screens/AdVideoPanel.hpp"

namespace game {

void AdVideoPanel::BindControls(engine::LayoutBinder& binder) {
  RewardText = binder.Get<engine::Text>("Card/RewardText");
  CountdownText = binder.Get<engine::Text>("Card/CountdownText");
  SkipBtn = binder.Get<engine::Button>("Card/SkipBtn");
  CloseBtn = binder.Get<engine::Button>("Card/CloseBtn");
}

}  // namespace game
