/*
 * Binds the start button, which OnInit needs for its click.
 */
#include "engine/ui/Button.hpp"
#include "engine/ui/LayoutBinder.hpp"
#include "game/screens/StartPanel.hpp"

namespace game {

void StartPanel::BindControls(engine::LayoutBinder& binder) { StartBtn = binder.Get<engine::Button>("StartBtn"); }

}  // namespace game
