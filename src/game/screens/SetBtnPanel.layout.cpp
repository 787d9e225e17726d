/*
 * Fills the settings screen's pointers from the layout, with the gift-code controls bound under
 * "Dialog", the restart label under "Language" and the close buttons through BIND_CLOSE.
 */
#include "engine/ui/Button.hpp"
#include "engine/ui/InputField.hpp"
#include "engine/ui/Text.hpp"
#include "game/screens/SetBtnPanel.hpp"
#include "game/ui/Bind.hpp"

namespace game {

void SetBtnPanel::BindControls(engine::LayoutBinder& binder) {
  BIND(binder, Music, Voice, Energy, CDKey, Dialog);
  BIND_IN(binder, "Dialog", DialogText, DialogYesBtn, DialogNoBtn, DialogCloseBg);
  BIND(binder, Language);
  BIND_IN(binder, "Language", LanguageText);
  BIND(binder, ChatGroup);
  BIND_CLOSE(binder, ShopCloseBtn, ShopClosePanel);
}

}  // namespace game
