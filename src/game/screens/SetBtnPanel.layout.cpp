/*
 * Looks up the settings panel's controls in the layout by name and keeps the pointers for its
 * other methods. The names must match the layout, and children are addressed by path, as in
 * "Dialog/DialogYesBtn".
 */
#include "engine/ui/Button.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/LayoutBinder.hpp"
#include "engine/ui/Text.hpp"
#include "game/screens/SetBtnPanel.hpp"

namespace game {

void SetBtnPanel::BindControls(engine::LayoutBinder& binder) {
  Music = binder.Get<engine::Button>("Music");
  Voice = binder.Get<engine::Button>("Voice");
  Energy = binder.Get<engine::Button>("Energy");
  CDKey = binder.Get<engine::Button>("CDKey");
  // The dialog itself is taken as an object, not as a button or text; its input field and buttons
  // are bound separately below.
  Dialog = binder.Object("Dialog");
  DialogText = binder.Get<engine::InputField>("Dialog/DialogText");
  DialogYesBtn = binder.Get<engine::Button>("Dialog/DialogYesBtn");
  DialogNoBtn = binder.Get<engine::Button>("Dialog/DialogNoBtn");
  DialogCloseBg = binder.Get<engine::Button>("Dialog/DialogCloseBg");
  Language = binder.Get<engine::Button>("Language");
  LanguageText = binder.Get<engine::Text>("Language/LanguageText");
  ChatGroup = binder.Get<engine::Button>("ChatGroup");
  ShopCloseBtn = binder.Get<engine::Button>("ShopCloseBtn");
  ShopClosePanel = binder.Get<engine::Button>("ShopClosePanel");
}

}  // namespace game
