/*
 * Looks up the blessing panel's texts and buttons by their layout names; OnInit and UpdateMessage
 * use the pointers unchecked, so binding must precede both, and a renamed node needs its string
 * changed here.
 */
#include "engine/ui/Button.hpp"
#include "engine/ui/LayoutBinder.hpp"
#include "engine/ui/Text.hpp"
#include "game/screens/ZhufuBtnPanel.hpp"

namespace game {

void ZhufuBtnPanel::BindControls(engine::LayoutBinder& binder) {
  NameLevel = binder.Get<engine::Text>("NameLevel");
  D2Text = binder.Get<engine::Text>("D2Text");
  D3Text = binder.Get<engine::Text>("D3Text");
  Message = binder.Get<engine::Text>("Message");
  D1 = binder.Get<engine::Button>("D1");
  D2 = binder.Get<engine::Button>("D2");
  D3 = binder.Get<engine::Button>("D3");
  ZCloseBtn = binder.Get<engine::Button>("ZCloseBtn");
  ZClosePanel = binder.Get<engine::Button>("ZClosePanel");
}

}  // namespace game
