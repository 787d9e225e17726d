/*
 * Fills the equipment detail screen's control pointers by looking them up by name in the layout
 * binder. Buttons, texts and images are fetched by component type, other nodes as plain objects,
 * and numbered controls go into arrays through loops that build their names. The refining and
 * enchanting code dereferences many of these pointers without a null check, so binding has to come
 * before its listeners are wired.
 */
#include <string>

#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/LayoutBinder.hpp"
#include "engine/ui/Text.hpp"
#include "game/screens/ZhuangbeiMessage.hpp"

namespace game {

void ZhuangbeiMessage::BindControls(engine::LayoutBinder& binder) {
  ZCloseBtn = binder.Get<engine::Button>("ZCloseBtn");
  ZClosePanel = binder.Get<engine::Button>("ZClosePanel");
  ZText_Name = binder.Get<engine::Text>("ZText_Name");
  ZTypeText = binder.Get<engine::Text>("ZTypeText");
  ZNeedText = binder.Get<engine::Text>("ZNeedText");
  ZShuxingText = binder.Get<engine::Text>("ZShuxingText");
  ZIcon = binder.Get<engine::Image>("ZIcon");
  Stars = binder.Object("Stars");
  StarsContents = binder.Object("StarsContents");
  ZLockBtn = binder.Get<engine::Button>("ZLockBtn");
  ZLockBtnClose = binder.Object("ZLockBtnClose");
  YesBtn = binder.Get<engine::Button>("YesBtn");
  YesBtnName = binder.Get<engine::Text>("YesBtnName");
  NoBtn = binder.Get<engine::Button>("NoBtn");
  dialog.Bind(binder, false);
  ZSuitBg = binder.Get<engine::Button>("ZSuitBg");
  ZSuitText = binder.Get<engine::Text>("ZSuitText");
  Suit = binder.Object("Suit");
  SuitText = binder.Get<engine::Text>("SuitText");
  SuitCloseBg = binder.Get<engine::Button>("SuitCloseBg");
  XiLianBtn = binder.Get<engine::Button>("XiLianBtn");
  XiLian = binder.Object("XiLian");
  XiLianCloseBg = binder.Get<engine::Button>("XiLianCloseBg");
  // Names here count from 0, so HS[0] is "HS0" and its label is "HS0Text". The same k is the stone
  // kind that SelectHs receives and that indexes the saved hs counts.
  for (int k = 0; k < kStoneKinds; ++k) {
    HS[k] = binder.Get<engine::Button>("HS" + std::to_string(k));
    HSText[k] = binder.Get<engine::Text>("HS" + std::to_string(k) + "Text");
  }
  XiLianClick = binder.Object("XiLianClick");
  XiLianText = binder.Get<engine::Text>("XiLianText");
  XiLianMessageText = binder.Get<engine::Text>("XiLianMessageText");
  XiLianStartBtn = binder.Get<engine::Button>("XiLianStartBtn");
  XiLianSaveBtn = binder.Get<engine::Button>("XiLianSaveBtn");
  // These names count from 1 while the arrays count from 0: FumoBtn[0] is "FumoBtn1". The index k
  // matches fumo[k] of the item, whose value decides whether FumoYes[k] or FumoNo[k] is shown.
  for (int k = 0; k < 4; ++k) {
    std::string n = std::to_string(k + 1);
    FumoBtn[k] = binder.Get<engine::Button>("FumoBtn" + n);
    FumoYes[k] = binder.Object("FumoYes" + n);
    FumoNo[k] = binder.Object("FumoNo" + n);
  }
  Fumo = binder.Object("Fumo");
  FumoText = binder.Get<engine::Text>("FumoText");
  FumoMessageText = binder.Get<engine::Text>("FumoMessageText");
  FumoStartBtn = binder.Get<engine::Button>("FumoStartBtn");
  FumoCloseBg = binder.Get<engine::Button>("FumoCloseBg");
}

}  // namespace game
