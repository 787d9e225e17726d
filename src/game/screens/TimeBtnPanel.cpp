/*
 * Lets the player mark one of four rewards and confirm it. The selection has no field of its own:
 * Select sets the check marks and SelectedOption reads them back. Confirm turns the marked option
 * into a request, granted directly or handed to the ad manager, while PayOption does the actual
 * payment and ends the offer.
 */
#include "game/screens/TimeBtnPanel.hpp"

#include <array>

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/ui/Button.hpp"
#include "game/core/MainController.hpp"
#include "game/core/SafeMath.hpp"
#include "game/screens/RewardCell.hpp"
#include "game/screens/hub/MainPanel.hpp"
#include "game/services/AdRewards.hpp"
#include "game/services/AdSDKManager.hpp"
#include "game/ui/GameRecord.hpp"

namespace game {

namespace {

// Order matters: option k is entry k - 1, and kWeaponOption = 1 relies on the weapon being first.
const std::array<TimeBtnPanel::Option, TimeBtnPanel::kOptions> kOptionTable = {{
    {TimeBtnPanel::Option::Weapon, 6, "ui/slot_q5", "Good_1_6", "6星武器", "随机一把6星武器"},
    {TimeBtnPanel::Option::Scrolls, 12, "ui/slot_q3", "Good_100_3", "天赋残卷x12", "12张天赋残卷"},
    {TimeBtnPanel::Option::Gem, 150, "ui/slot_q2", "ui/diamond", "钻石x150", "150颗钻石"},
    {TimeBtnPanel::Option::Coin, 100000, "ui/slot_q1", "Good_100_1", "金币x100000", "100000金币"},
}};

void DrawOption(engine::GameObject& row, const TimeBtnPanel::Option& option) {
  RewardCell::Draw(row, "IconFrame/Icon", "Name", option.icon, option.name);
  RewardCell::Draw(row, "IconFrame", "Desc", option.frame, option.desc);
}

}  // namespace

// at() throws for a number outside 1..4; 0, for instance, wraps to a huge index instead of reading
// before the table.
const TimeBtnPanel::Option& TimeBtnPanel::OptionOf(int k) { return kOptionTable.at(static_cast<size_t>(k - 1)); }

void TimeBtnPanel::PayOption(int k) {
  MainController& c = Controller();
  MainData& d = Record();
  MainPanel* hub = c.mainPanel.get();
  const Option& option = OptionOf(k);
  // Cleared before any reward is paid, and Confirm tests this flag, so a later confirmation finds
  // the offer closed.
  d.showTimeBtn = false;
  switch (option.kind) {
    case Option::Weapon:
      // For the weapon the amount is its star, 6, not a count.
      c.GetRandomWuqi("", option.amount, true);
      if (hub) hub->RedrawBagList();
      return;
    case Option::Scrolls: c.RandomSkillBooks(option.amount); break;
    case Option::Gem: d.gem = SatAdd(d.gem, option.amount); break;
    case Option::Coin: d.coin = SatAdd(d.coin, option.amount); break;
  }
  if (hub) hub->UpdateUIData();
}

void TimeBtnPanel::Init() {
  for (int k = 0; k < kOptions; ++k) {
    DrawOption(D[k]->gameObject(), kOptionTable[k]);
    // k is captured by value, so each button keeps its own option: index 0 selects option 1.
    D[k]->onClick.AddListener([this, k] { Select(k + 1); });
  }
  ZEnterBtn->onClick.AddListener([this] { Confirm(); });
}

void TimeBtnPanel::Open() {
  // The weapon is marked on every opening, so a choice from an earlier visit does not carry over.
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
  // An option of 0 must stop here, as it has no entry in the table.
  if (!d.showTimeBtn || option == 0) {
    engine::Log::Info("time gift: the offer is closed, nothing is paid");
  } else if (d.adFree) {
    // The entitlement stands in for the video, and the weapon still uses up one of the day's ads.
    if (option == kWeaponOption) d.guanggaoNumber = SatAdd(d.guanggaoNumber, -1);
    AdRewards::Grant(TimeGiftRequest(option));
  } else if (AdSDKManager::Instance) {
    // Both branches build the same request, so the reward does not depend on the way it was
    // earned. With no ad manager nothing is requested and the screen just closes.
    AdSDKManager::Instance->LoadRewardAd(TimeGiftRequest(option));
  }
  CloseSelf();
}

}  // namespace game
