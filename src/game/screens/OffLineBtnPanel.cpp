#include "game/screens/OffLineBtnPanel.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/MainController.hpp"
#include "game/core/MainControllerRolls.hpp"
#include "game/core/SafeMath.hpp"
#include "game/screens/hub/MainPanel.hpp"
#include "game/services/AdSDKManager.hpp"
#include "game/ui/GameRecord.hpp"

namespace game {

namespace {

// The tally a roll of 0..129 raises: potion, equipment, diamond, scroll, coins (4..24), experience.
int TallyOf(int roll) {
  // Of the 130 equally wide slots, 0 to 3 take one each, coins take 21 and experience takes the
  // remaining 105.
  if (roll < 4) return roll;
  return roll <= 24 ? 4 : 5;
}

std::string Plus(int64_t amount) { return "+" + std::to_string(amount); }

}  // namespace

int OffLineBtnPanel::RollsFor(int64_t elapsed) {
  if (elapsed < kSecondsPerRoll) return 0;
  // The cap is applied before narrowing, so even a huge gap fits an int; 750 rolls are reached
  // after 90000 s, or 25 hours.
  return static_cast<int>(std::min(elapsed / kSecondsPerRoll, kMaxRolls));
}

void OffLineBtnPanel::CollectOffline(MainData& d, int64_t now) {
  // A record whose mark the clock has not set yet has been offline for no time at all, not since 1970.
  if (d.phTime == 0 && now > 0) {
    d.phTime = now;
    return;
  }
  int n = RollsFor(now - d.phTime);
  // Leaving the mark alone here lets short absences add up until they fill a whole roll.
  if (n == 0) return;
  // Moving the mark to now drops the remainder: 250 s earn 2 rolls and the last 10 s are gone, as
  // is time beyond the cap.
  d.phTime = now;
  // A saved list that is too short is padded with zeros before a roll indexes it.
  d.outlineNumber.resize(MainData::kOutlineNumberLength, 0);
  for (int k = 0; k < n; ++k) {
    int32_t& tally = d.outlineNumber[TallyOf(rolls::Roll(0, 129))];
    // A full tally stays at its limit instead of wrapping round to a negative number.
    tally = SatAdd(tally, 1);
  }
}

void OffLineBtnPanel::Init() {
  YesBtn->onClick.AddListener([this] { Claim(); });
  AdBtn->onClick.AddListener([this] { ClaimDoubled(); });
}

void OffLineBtnPanel::Open() {
  MainController& c = Controller();
  CollectOffline(*c.mainData, c.time);
  ShowTallies();
}

void OffLineBtnPanel::ShowTallies() {
  std::vector<int32_t> o = Record().outlineNumber;
  o.resize(MainData::kOutlineNumberLength, 0);
  CoinText->text = Plus(int64_t{o[4]} * 300);
  ExpText->text = Plus(int64_t{o[5]} * 30);
  YaoshuiText->text = Plus(o[0]);
  ZhuangbeiText->text = Plus(o[1]);
  ZSText->text = Plus(o[2]);
  JZText->text = Plus(o[3]);
}

void OffLineBtnPanel::Claim() {
  for (engine::Text* label : {YaoshuiText, ZhuangbeiText, ZSText, JZText, CoinText, ExpText}) label->text = "+0";
  if (MainPanel* hub = data()->mainPanel.get()) hub->GetOffLine(1);
}

// The tallies stay in the record until the video's reward or a later claim pays them.
void OffLineBtnPanel::ClaimDoubled() {
  if (AdSDKManager::Instance) AdSDKManager::Instance->LoadRewardAd(kAdType);
  CloseSelf();
}

}  // namespace game
