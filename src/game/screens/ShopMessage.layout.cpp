/*
 * Looks up the shop screen's controls by name. This has to happen before OnInit and UpdateUI,
 * which use the button and text pointers without testing them for null.
 */
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/LayoutBinder.hpp"
#include "engine/ui/Text.hpp"
#include "game/screens/ShopMessage.hpp"

namespace game {

void ShopMessage::BindControls(engine::LayoutBinder& binder) {
  SName = binder.Get<engine::Text>("SName");
  SMessage1 = binder.Get<engine::Text>("SMessage1");
  SMessage2 = binder.Get<engine::Text>("SMessage2");
  Number = binder.Get<engine::Text>("Number");
  SIcon = binder.Get<engine::Image>("SIcon");
  ShopEnterBtn = binder.Get<engine::Button>("ShopEnterBtn");
  ShopCloseBtn = binder.Get<engine::Button>("ShopCloseBtn");
  ShopClosePanel = binder.Get<engine::Button>("ShopClosePanel");
}

}  // namespace game
