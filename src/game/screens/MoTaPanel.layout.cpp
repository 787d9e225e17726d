/*
 * Fills the tower screen's control pointers by name, which has to happen before OnInit attaches
 * handlers to the buttons. The two children of Dialog are looked up without being kept, since the
 * screen only switches Dialog as a whole.
 */
#include "game/screens/MoTaPanel.hpp"

#include "engine/ui/Button.hpp"
#include "engine/ui/LayoutBinder.hpp"
#include "engine/ui/Text.hpp"

namespace game {

void MoTaPanel::BindControls(engine::LayoutBinder& binder) {
  PName = binder.Get<engine::Text>("PName");
  MessageText = binder.Get<engine::Text>("MessageText");
  TimeText = binder.Get<engine::Text>("TimeText");
  UpText = binder.Get<engine::Text>("UpText");
  ZButton_YES = binder.Get<engine::Button>("ZButton_YES");
  ZCloseBtn = binder.Get<engine::Button>("ZCloseBtn");
  ZClosePanel = binder.Get<engine::Button>("ZClosePanel");
  Contents = binder.Object("Contents");
  Dialog = binder.Object("Dialog");
  binder.Get<engine::Button>("Dialog/DialogCloseBg");
  binder.Get<engine::Text>("Dialog/DialogText");
}

}  // namespace game
