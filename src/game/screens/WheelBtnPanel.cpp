#include "game/screens/WheelBtnPanel.hpp"

#include <cmath>

#include "engine/audio/Audio.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/tween/Tweens.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "game/core/MainController.hpp"
#include "game/core/MainControllerRolls.hpp"
#include "game/core/SafeMath.hpp"
#include "game/screens/RewardCell.hpp"
#include "game/screens/hub/MainPanel.hpp"
#include "game/screens/TipMessage.hpp"
#include "game/ui/GameRecord.hpp"

namespace game {

namespace {

constexpr float kSectorDegrees = 360.0f / WheelBtnPanel::kSectors;
constexpr const char* kSpinMusic = "resources://Music/yinxiao7";
constexpr const char* kEndMusic = "resources://Music/m3";

// fmod keeps the sign, so negative angles need the extra turn: -1575 gives -135, then 225.
float Normalised(float degrees) {
  float a = std::fmod(degrees, 360.0f);
  return a < 0 ? a + 360.0f : a;
}

// What a sector pays, how its cell shows it, and the toast that names the amount paid.
struct WheelPrize {
  enum Kind { Potion, DungeonTry, Gem, Equipment, Coin, Scrolls, Exp } kind;
  int amount;         // experience: per hero level
  const char* icon;
  const char* label;  // the sector's cell
  const char* toast;  // followed by the amount paid
};

constexpr WheelPrize kPrizes[WheelBtnPanel::kSectors] = {
    {WheelPrize::Potion, 1, "Good_101_5", "随机药水", "随机药水+"},
    {WheelPrize::DungeonTry, 1, "ui/icon_map", "挑战次数+1", "随机挑战次数+"},
    {WheelPrize::Gem, 120, "Good_100_2", "钻石+120", "钻石+"},
    {WheelPrize::Equipment, 1, "Good_3_7", "随机装备", "随机装备+"},
    {WheelPrize::Coin, 5000, "Good_100_1", "金币+5000", "随机金币+"},
    {WheelPrize::Gem, 80, "Good_100_2", "钻石+80", "钻石+"},
    {WheelPrize::Scrolls, 5, "Good_100_3", "天赋残卷+5", "天赋残卷+"},
    {WheelPrize::Exp, 40, "Good_100_0", "随机经验", "随机经验+"},
};

// Pays a prize into the record; the amount paid, which for experience grows with the hero.
int32_t Pay(const WheelPrize& prize) {
  MainController& c = Controller();
  MainData& d = Record();
  switch (prize.kind) {
    case WheelPrize::Potion:
      for (int k = 0; k < prize.amount; ++k) c.GetRandomYaoshui(-1);
      break;
    case WheelPrize::DungeonTry: {
      size_t dungeon = static_cast<size_t>(rolls::Roll(0, 3));
      if (dungeon < d.fb.size()) d.fb[dungeon] = SatAdd(d.fb[dungeon], prize.amount);
      break;
    }
    case WheelPrize::Gem: d.gem = SatAdd(d.gem, prize.amount); break;
    case WheelPrize::Equipment:
      for (int k = 0; k < prize.amount; ++k) c.GetRandomWuqi("", 0, false);
      break;
    case WheelPrize::Coin: d.coin = SatAdd(d.coin, prize.amount); break;
    case WheelPrize::Scrolls: c.RandomSkillBooks(prize.amount); break;
    case WheelPrize::Exp: {
      int32_t exp = SatMul(prize.amount, d.level);
      d.exp = SatAdd(d.exp, exp);
      return exp;
    }
  }
  return prize.amount;
}

}  // namespace

// Repeated angles weight the draw: of the 20 slots, sectors 1 and 4 have five each, sector 0 has
// four, sector 6 two, and sectors 2, 3, 5 and 7 one each. A slot out of range gets the first
// angle.
float WheelBtnPanel::StopAngle(int slot) {
  static constexpr float kAngles[kSlots] = {-1575, -1710, -1485, -1665, -1530, -1530, -1440, -1440, -1440, -1440,
                                            -1620, -1620, -1620, -1620, -1620, -1755, -1755, -1755, -1755, -1755};
  return slot >= 0 && slot < kSlots ? kAngles[slot] : kAngles[0];
}

int WheelBtnPanel::SectorAt(float degrees) {
  // Half a sector is added so that a sector is centred on its multiple of 45: 225 gives 247.5 /
  // 45, sector 5. At 350 the quotient is 8, which the modulo wraps to sector 0.
  return static_cast<int>((Normalised(degrees) + kSectorDegrees / 2) / kSectorDegrees) % kSectors;
}

std::string WheelBtnPanel::PayPrize(int sector) {
  const WheelPrize& prize = kPrizes[sector >= 0 && sector < kSectors ? sector : kSectors - 1];
  return prize.toast + std::to_string(Pay(prize));
}

std::string WheelBtnPanel::PriceLabel(int prize) { return prize == 0 ? "免费" : std::to_string(prize) + "钻石"; }

void WheelBtnPanel::Init() {
  StartBtn->onClick.AddListener([this] { Spin(); });
  for (int s = 0; s < kSectors; ++s) RewardCell::Draw(*Prize[s], "Icon", "Name", kPrizes[s].icon, kPrizes[s].label);
}

void WheelBtnPanel::Open() {
  StartName->text = PriceLabel(Record().prize);
}

// The prize is paid and saved at the spin, so whatever ends the turn early (a screen that closes
// this one, the game being closed) loses neither it nor the spent diamonds. The hub shows the
// spent diamonds at once and the prize only when the turn ends or the screen closes.
void WheelBtnPanel::Spin() {
  MainController& c = Controller();
  MainData& d = *c.mainData;
  if (d.gem < d.prize) {
    TipMessage::Show("钻石不足");
    return;
  }
  c.UseGem(d.prize);
  engine::Audio::Current().PlayMusic(kSpinMusic, true);
  StartBtn->interactable = false;
  float stop = StopAngle(rolls::Roll(0, kSlots - 1));
  sector = 0;
  bgCanClick = false;
  pendingSector_ = SectorAt(stop);
  Refresh();
  prizeToast_ = PayPrize(pendingSector_);
  if (d.prize < kPriceRaiseBelow) d.prize += kPriceStep;
  HoldHub(true);
  c.SaveData();
  engine::Tweens::LocalRotateZ(Middle->transform(), stop, kTurnSeconds, engine::RotateMode::FastBeyond360)
      .OnUpdate([this] { FollowPointer(); })
      .OnComplete([this] { Stop(); });
}

void WheelBtnPanel::FollowPointer() {
  sector = SectorAt(Middle->transform().localEulerZ);
  // The frame jumps in steps of 45 degrees while the pointer glides: sector 3 puts it at 135.
  MiddleKuang->transform().SetEulerZ(static_cast<float>(sector) * kSectorDegrees);
}

void WheelBtnPanel::Stop() {
  engine::Transform& pointer = Middle->transform();
  pointer.localEulerZ = Normalised(pointer.localEulerZ);
  FollowPointer();
  StartBtn->interactable = true;
  StartName->text = PriceLabel(Record().prize);
  bgCanClick = true;
  AnnouncePrize();
  Refresh();
}

void WheelBtnPanel::AnnouncePrize() {
  HoldHub(false);
  engine::Audio::Current().PlayMusic(kEndMusic, true);
  engine::Log::Info("抽奖结果:{}", pendingSector_);
  TipMessage::Show(prizeToast_);
  prizeToast_.clear();
  pendingSector_ = -1;
}

void WheelBtnPanel::HoldHub(bool hold) {
  if (MainPanel* hub = data()->mainPanel.get()) hub->holdShown = hold;
}

void WheelBtnPanel::Refresh() {
  if (MainPanel* hub = data()->mainPanel.get()) hub->UpdateUIData();
}

// Closed during the turn: the turn dies with the screen, the paid prize is still announced and shown.
void WheelBtnPanel::OnClose() {
  if (pendingSector_ < 0) return;
  AnnouncePrize();
  Refresh();
}

}  // namespace game
