#include <string>

#include "engine/ui/Button.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Text.hpp"
#include "game/screens/PetsBtnPanel.hpp"
#include "game/ui/Bind.hpp"

namespace game {

void PetsBtnPanel::BindControls(engine::LayoutBinder& binder) {
  BIND(binder, MName, MessageText_, NextText, SUpText);
  // Texts and a bar of the layout that no code writes, bound so that a layout without them fails to load.
  for (const char* layoutText : {"UpText", "Title", "VipSliderText"}) binder.Get<engine::Text>(layoutText);
  binder.Get<engine::Slider>("VipSlider");
  BIND(binder, UpBtn);
  BIND_CLOSE(binder, ZCloseBtn, ZClosePanel);
  bind::Options(binder, D, Check);
  for (int k = 2; k <= kPets; ++k) CText[k - 1] = binder.Object("CText_" + std::to_string(k));
}

}  // namespace game
