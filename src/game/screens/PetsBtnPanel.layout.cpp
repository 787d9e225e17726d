/*
 * Connects the pet screen's controls by name, with the pets numbered from 1 in the names and from
 * 0 in the arrays. This has to precede OnInit, which uses the check marks and buttons at once.
 */
#include <string>

#include "engine/ui/Button.hpp"
#include "engine/ui/LayoutBinder.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Text.hpp"
#include "game/screens/PetsBtnPanel.hpp"

namespace game {

void PetsBtnPanel::BindControls(engine::LayoutBinder& binder) {
  MName = binder.Get<engine::Text>("MName");
  MessageText_ = binder.Get<engine::Text>("MessageText_");
  NextText = binder.Get<engine::Text>("NextText");
  SUpText = binder.Get<engine::Text>("SUpText");
  // These labels and the slider below are looked up but not stored, as no code of this panel uses
  // them.
  for (const char* assetOnly : {"UpText", "Title", "VipSliderText"}) binder.Get<engine::Text>(assetOnly);
  binder.Get<engine::Slider>("VipSlider");
  UpBtn = binder.Get<engine::Button>("UpBtn");
  ZCloseBtn = binder.Get<engine::Button>("ZCloseBtn");
  ZClosePanel = binder.Get<engine::Button>("ZClosePanel");
  for (int k = 1; k <= kPets; ++k) {
    const std::string n = std::to_string(k);
    D[k - 1] = binder.Get<engine::Button>("D" + n);
    Check[k - 1] = binder.Object("Check_" + n);
    // Pet 1 has no lock mark, so its slot keeps the null it was initialised with.
    if (k >= 2) CText[k - 1] = binder.Object("CText_" + n);
  }
}

}  // namespace game
