/*
 * Connects the handbook's fields to the layout objects of the same names; OnInit needs this done
 * first, since it adds listeners to the buttons and walks the rows under Contents.
 */
#include "engine/ui/Button.hpp"
#include "engine/ui/LayoutBinder.hpp"
#include "engine/ui/Text.hpp"
#include "game/screens/TujianPanel.hpp"

namespace game {

void TujianPanel::BindControls(engine::LayoutBinder& binder) {
  AddText = binder.Get<engine::Text>("AddText");
  MessageText_ = binder.Get<engine::Text>("MessageText_");
  Click = binder.Object("Click");
  Contents = binder.Object("Contents");
  PageText = binder.Get<engine::Text>("PageText");
  PrevBtn = binder.Get<engine::Button>("PrevBtn");
  NextBtn = binder.Get<engine::Button>("NextBtn");
  ZCloseBtn = binder.Get<engine::Button>("ZCloseBtn");
  ZClosePanel = binder.Get<engine::Button>("ZClosePanel");
}

}  // namespace game
