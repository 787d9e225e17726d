/*
 * Connects the equipment detail screen's control pointers to the layout by name. Nothing else
 * happens here: listeners are wired in other methods, which use these pointers and so depend on
 * this binding having run.
 */
#include <string>

#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/screens/ZhuangbeiMessage.hpp"
#include "game/ui/Bind.hpp"

namespace game {

void ZhuangbeiMessage::BindControls(engine::LayoutBinder& binder) {
  BIND_CLOSE(binder, ZCloseBtn, ZClosePanel);
  BIND(binder, ZText_Name, ZTypeText, ZNeedText, ZShuxingText, ZIcon, Stars, StarsContents, ZLockBtn, ZLockBtnClose);
  BIND(binder, YesBtn, YesBtnName, NoBtn);
  dialog.Bind(binder, false);
  BIND(binder, ZSuitBg, ZSuitText, Suit, SuitText, SuitCloseBg, XiLianBtn, XiLian, XiLianCloseBg);
  // Stone controls count from zero, HS0 to HS5, so the index in the name is also the stone kind
  // used by the refine code.
  for (int k = 0; k < kStoneKinds; ++k) {
    HS[k] = binder.Get<engine::Button>("HS" + std::to_string(k));
    HSText[k] = binder.Get<engine::Text>("HS" + std::to_string(k) + "Text");
  }
  BIND(binder, XiLianClick, XiLianText, XiLianMessageText, XiLianStartBtn, XiLianSaveBtn);
  // Enchant controls count from one in the layout: slot k = 0 is FumoBtn1, FumoYes1 and FumoNo1.
  for (int k = 0; k < 4; ++k) {
    std::string n = std::to_string(k + 1);
    FumoBtn[k] = binder.Get<engine::Button>("FumoBtn" + n);
    FumoYes[k] = binder.Object("FumoYes" + n);
    FumoNo[k] = binder.Object("FumoNo" + n);
  }
  BIND(binder, Fumo, FumoText, FumoMessageText, FumoStartBtn, FumoCloseBg);
}

}  // namespace game
