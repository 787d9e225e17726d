/*
 * Shows a question whose Yes button either resets the attributes at once or requests a reward
 * video, depending on the record's adFree flag. Both paths then close the dialog.
 */
#include "game/screens/ADPanel.hpp"

#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/MainController.hpp"
#include "game/core/SafeMath.hpp"
#include "game/screens/hub/MainPanel.hpp"
#include "game/services/AdRewards.hpp"
#include "game/services/AdSDKManager.hpp"
#include "game/ui/GameRecord.hpp"

namespace game {

void ADPanel::Init() {
  YesBtn->onClick.AddListener([this] { Yes(); });
}

void ADPanel::Open() {
  MessageText->text = data_->message;
}

// With the entitlement the reset is paid at once and still spends one of the day's videos.
void ADPanel::Yes() {
  MainController& c = Controller();
  MainData& d = *c.mainData;
  if (d.adFree) {
    AdRewards::ResetShuxing(d);
    d.guanggaoNumber = SatAdd(d.guanggaoNumber, -1);
    // The reset has just changed the record, so the hub is redrawn if it exists.
    if (MainPanel* hub = c.mainPanel.get()) hub->UpdateUIData();
  } else if (AdSDKManager::Instance) {
    AdSDKManager::Instance->LoadRewardAd(kAdRequest);
  }
  CloseSelf();
}

void ADPanel::OnClear() {
  MessageText = nullptr;
  YesBtn = ZCloseBtn = ZClosePanel = nullptr;
  DialogScreen::OnClear();
}

}  // namespace game
