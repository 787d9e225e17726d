#include "game/screens/TimeBtnPanel.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/ui/Button.hpp"
#include "game/core/MainController.hpp"
#include "game/core/SafeMath.hpp"
#include "game/services/AdRewards.hpp"
#include "game/services/AdSDKManager.hpp"
#include "game/ui/GameRecord.hpp"

namespace game {

void TimeBtnPanel::Init() {
  for (int k = 0; k < kOptions; ++k) D[k]->onClick.AddListener([this, k] { Select(k + 1); });
  ZEnterBtn->onClick.AddListener([this] { Confirm(); });
}

void TimeBtnPanel::Open() {
  Select(kWeaponOption);
}

void TimeBtnPanel::Select(int k) { ShowCheckMark(Check, k); }

int TimeBtnPanel::SelectedOption() const {
  for (int i = 0; i < kOptions; ++i)
    if (Check[i]->activeSelf()) return i + 1;
  return 0;
}

void TimeBtnPanel::Confirm() {
  MainData& d = Record();
  int option = SelectedOption();
  if (!d.showTimeBtn || option == 0) {
    engine::Log::Info("time gift: the offer is closed, nothing is paid");
  } else if (d.adFree) {
    // The entitlement stands in for the video, and the weapon still uses up one of the day's ads.
    if (option == kWeaponOption) d.guanggaoNumber = SatAdd(d.guanggaoNumber, -1);
    AdRewards::Grant(TimeGiftRequest(option));
  } else if (AdSDKManager::Instance) {
    AdSDKManager::Instance->LoadRewardAd(TimeGiftRequest(option));
  }
  CloseSelf();
}

}  // namespace game
