#include <string>

#include "engine/ui/Button.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Text.hpp"
#include "game/screens/PetsBtnPanel.hpp"
#include "game/ui/Bind.hpp"

namespace game {

void PetsBtnPanel::BindControls(engine::LayoutBinder& binder) {
  BIND(binder, MName, MessageText_, NextText, SUpText);
  for (const char* assetOnly : {"UpText", "Title", "VipSliderText"}) binder.Get<engine::Text>(assetOnly);
  binder.Get<engine::Slider>("VipSlider");
  BIND(binder, UpBtn);
  BIND_CLOSE(binder, ZCloseBtn, ZClosePanel);
  for (int k = 1; k <= kPets; ++k) {
    const std::string n = std::to_string(k);
    D[k - 1] = binder.Get<engine::Button>("D" + n);
    Check[k - 1] = binder.Object("Check_" + n);
    if (k >= 2) CText[k - 1] = binder.Object("CText_" + n);
  }
}

}  // namespace game
