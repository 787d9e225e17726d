/*
 * Finds the dialog's controls by their layout paths. OnInit and OnOpen use the pointers directly,
 * so binding must run before them, and a control renamed in the layout must be renamed here too.
 */
#include "engine/ui/Button.hpp"
#include "engine/ui/LayoutBinder.hpp"
#include "engine/ui/Text.hpp"
#include "game/battle/LevelPanel.hpp"

namespace game {

void LevelPanel::BindControls(engine::LayoutBinder& binder) {
  ZClosePanel = binder.Get<engine::Button>("ZClosePanel");
  ZCloseBtn = binder.Get<engine::Button>("Frame/ZCloseBtn");
  Message1Text = binder.Get<engine::Text>("Frame/Message1Text");
  Message2Text = binder.Get<engine::Text>("Frame/Message2Text");
  FBBtn = binder.Get<engine::Button>("Frame/FBBtn");
  UpBtn = binder.Get<engine::Button>("Frame/UpBtn");
  DownBtn = binder.Get<engine::Button>("Frame/DownBtn");
}

}  // namespace game
