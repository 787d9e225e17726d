/*
 * Runs the pet screen on two record fields, the carried pet and the one level that the pets share.
 * Init wires the buttons and draws the screen; a choice or an upgrade then changes the record,
 * redraws through UpdateUI and has the hub recompute through Refresh. UpdateUI also switches the
 * lock objects, and ChoosePet reads their active state to decide whether a pet may be taken.
 */
#include "game/screens/PetsBtnPanel.hpp"

#include <string>

#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "game/battle/Player.hpp"
#include "game/battle/PlayerGenerator.hpp"
#include "game/core/MainController.hpp"
#include "game/screens/hub/MainPanel.hpp"
#include "game/screens/TipMessage.hpp"
#include "game/ui/GameRecord.hpp"

namespace game {

namespace {

// What pet k adds at pet level L, as the screen shows it.
std::string BonusText(int k, int64_t level) {
  struct Bonus {
    const char* text;
    int times;   // the level times this
    int divide;  // then divided by this
  };
  // Row k - 1 belongs to pet k, so k must be 1..8; UpdateUI checks that before it calls.
  static constexpr std::array<Bonus, PetsBtnPanel::kPets> kBonuses = {{{"携带增加防御", 2, 1},
                                                                       {"携带增加命中", 1, 1},
                                                                       {"携带增加攻击", 2, 1},
                                                                       {"携带增加闪避", 1, 1},
                                                                       {"携带增加智慧", 1, 2},
                                                                       {"携带增加力量", 1, 2},
                                                                       {"携带增加体质", 1, 2},
                                                                       {"携带增加敏捷", 1, 2}}};
  const Bonus& b = kBonuses[k - 1];
  // Multiplies before the integer division, which drops the fraction: pet 5 at level 7 shows 7 * 1
  // / 2 = 3.
  return b.text + std::to_string(level * b.times / b.divide);
}

}  // namespace

void PetsBtnPanel::Init() {
  ShowCheck(Record().petType);
  for (int k = 1; k <= kPets; ++k) D[k - 1]->onClick.AddListener([this, k] { ChoosePet(k); });
  UpBtn->onClick.AddListener([this] { Upgrade(); });
  // Each lock names the level UnlockLevel sets, so the layout does not state it again.
  for (int k = 2; k <= kPets; ++k)
    if (engine::Transform* label = CText[k - 1]->transform().Find("LockText"))
      if (auto* text = label->gameObject().GetComponent<engine::Text>()) text->text = std::to_string(UnlockLevel(k)) + "级解锁";
  UpdateUI();
}

void PetsBtnPanel::UpdateUI() {
  const MainData& d = Record();
  const int64_t level = d.petLevel;
  MName->text = "宠物Lv" + std::to_string(level);
  if (d.petType >= 1 && d.petType <= kPets) MessageText_->text = BonusText(d.petType, level);
  NextText->text = "下一级:增加" + std::to_string(level + 1);
  SUpText->text = std::to_string(GemCost(level)) + "\n" + std::to_string(CoinCost(level));
  if (level == kMaxLevel) {
    SUpText->text = "0\n0";
    NextText->text = "满级";
  }
  // Pet 1 has no lock object, so the loop starts at 2. Pet 3 stays locked at level 59 and opens at
  // 60.
  for (int k = 2; k <= kPets; ++k) CText[k - 1]->SetActive(level < UnlockLevel(k));
}

void PetsBtnPanel::ChoosePet(int k) {
  // The k >= 2 test comes first because the slot of pet 1 is null.
  if (k >= 2 && CText[k - 1]->activeSelf()) return;
  ShowCheck(k);
  Record().petType = k;
  if (PlayerGenerator::Instance)
    if (Player* hero = PlayerGenerator::Instance->playerController.get()) hero->ChangePet(k);
  UpdateUI();
  Refresh();
}

void PetsBtnPanel::Upgrade() {
  MainData& d = Record();
  const int64_t level = d.petLevel;
  if (level >= kMaxLevel) {
    TipMessage::Show("宠物满级");
    return;
  }
  // Diamonds must be more than the price: exactly the price is not enough.
  if (d.coin < CoinCost(level) || d.gem <= GemCost(level)) {
    TipMessage::Show("资源不足");
    return;
  }
  Controller().UseCoin(static_cast<int>(CoinCost(level)));
  Controller().UseGem(static_cast<int>(GemCost(level)));
  d.petLevel += 1;
  UpdateUI();
  Refresh();
}

void PetsBtnPanel::ShowCheck(int k) { ShowCheckMark(Check, k); }

void PetsBtnPanel::Refresh() {
  // Prefers the hub handed over with the panel data and falls back to the controller's when there
  // is none.
  MainPanel* hub = data_ && data_->mainPanel ? data_->mainPanel : Controller().mainPanel.get();
  if (hub) hub->UpdateUIData();
}

}  // namespace game
